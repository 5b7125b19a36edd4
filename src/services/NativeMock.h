#pragma once

#include "services/IPlatformNative.h"

namespace vyr {

/// The native-dialog substitute: every operation logs its name and, when it has a title and a
/// message, a second line "title : message"; alerts answer true, confirmations answer true
/// twice. The editor, Android and iOS variants are the same.
class NativeMock : public IPlatformNative {
public:
    void Share(std::string_view title, std::string_view message) override;
    void Share(std::string_view title, std::string_view message, std::string_view image) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(std::string_view title, std::string_view message,
                  std::string_view address) override;
    void ShowConfirm(std::string_view title, std::string_view message,
                     std::function<void(bool)> callback, std::string_view positiveBtnText,
                     std::string_view negativeBtnText) override;
    void ShowAlert(std::string_view title, std::string_view message,
                   std::function<void(bool)> callback, std::string_view btnText) override;
};

class EditorNativeMock final : public NativeMock {};
class AndroidNativeMock final : public NativeMock {};
class IOSNativeMock final : public NativeMock {};

}  // namespace vyr
