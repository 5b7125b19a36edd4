#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vyr {

/// Login to a game server (not connected in this game: only its substitute is bound).
class ILoginService {
public:
    virtual ~ILoginService() = default;

    virtual void Login(std::string_view inputName, std::function<void(bool)> callback,
                       bool isOldNick) = 0;
    virtual void IsHaveServerName(std::function<void(bool)> callback) = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void SubmitName(std::string_view name, std::function<void(bool)> callback) = 0;
    virtual void SubmitCountry(std::string_view countryCode) = 0;
    virtual bool IsSubmitCountry() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace vyr
