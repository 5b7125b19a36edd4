/*
 * Replaces native dialogs and sharing with log lines. Operations that carry a title and a message
 * go through LogCall, the preloader pair logs its name directly, and callbacks run before the
 * method returns.
 */
#include "services/NativeMock.h"

#include <string>

#include "platform/core/Log.h"

namespace vyr {

namespace {

void LogCall(std::string_view name, std::string_view title, std::string_view message) {
    Log::Info(name);
    Log::Info(std::string(title) + " : " + std::string(message));
}

}  // namespace

void NativeMock::Share(std::string_view title, std::string_view message) {
    LogCall("Share", title, message);
}

// The image argument is dropped; only the logged name tells this overload from the plain one.
void NativeMock::Share(std::string_view title, std::string_view message, std::string_view) {
    LogCall("Share image", title, message);
}

void NativeMock::ShowPreloader() {
    Log::Info("ShowPreloader");
}

void NativeMock::HidePreloader() {
    Log::Info("HidePreloader");
}

void NativeMock::SendMail(std::string_view title, std::string_view message, std::string_view) {
    LogCall("SendMail", title, message);
}

// The callback is held by value, so it outlives the first call even if that call releases the
// caller's own copy.
void NativeMock::ShowConfirm(std::string_view title, std::string_view message,
                             std::function<void(bool)> callback, std::string_view,
                             std::string_view) {
    LogCall("ShowConfirm", title, message);
    if (!callback) return;
    callback(true);
    callback(true);
}

void NativeMock::ShowAlert(std::string_view title, std::string_view message,
                           std::function<void(bool)> callback, std::string_view) {
    LogCall("ShowAlert", title, message);
    if (callback) callback(true);
}

}  // namespace vyr
