/*
 * Answers login questions with fixed values and keeps no state, so the order of calls does not
 * matter. Callbacks run before the method returns, and an empty callback is skipped.
 */
#pragma once

#include "services/ILoginService.h"

namespace vyr {

/// The login substitute: every call succeeds at once; the player is "Cheater".
class LoginMock final : public ILoginService {
public:
    void Login(std::string_view, std::function<void(bool)> callback, bool) override {
        if (callback) callback(true);
    }
    // The one answer here that is false: no server name is reported.
    void IsHaveServerName(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    std::string GetUserId() const override { return "Cheater"; }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserName() const override { return "Cheater"; }
    void SubmitName(std::string_view, std::function<void(bool)> callback) override {
        if (callback) callback(true);
    }
    void SubmitCountry(std::string_view) override {}
    bool IsSubmitCountry() const override { return true; }
    std::string GetCountry() const override { return {}; }
    // Changes nothing, so IsLoggedIn stays true afterwards.
    void LogOut() override {}
};

}  // namespace vyr
