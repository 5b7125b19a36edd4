#pragma once

#include <functional>
#include <string_view>

namespace vyr {

/// The device's native dialogs, sharing and mail. No part of the game binds an implementation.
class IPlatformNative {
public:
    virtual ~IPlatformNative() = default;

    virtual void Share(std::string_view title, std::string_view message) = 0;
    /// `image`: the path of a picture to share.
    virtual void Share(std::string_view title, std::string_view message,
                       std::string_view image) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    virtual void SendMail(std::string_view title, std::string_view message,
                          std::string_view address) = 0;
    virtual void ShowConfirm(std::string_view title, std::string_view message,
                             std::function<void(bool)> callback, std::string_view positiveBtnText,
                             std::string_view negativeBtnText) = 0;
    virtual void ShowAlert(std::string_view title, std::string_view message,
                           std::function<void(bool)> callback, std::string_view btnText) = 0;
};

}  // namespace vyr
