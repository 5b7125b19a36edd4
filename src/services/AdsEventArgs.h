/*
 * Carries an ad result as a success flag, a skip flag and a message, with shared constants for the
 * common outcomes.
 */
#pragma once

#include <string>

namespace vyr {

/// The outcome of an ad load or show.
struct AdsEventArgs {
    std::string message;
    bool isSuccess = false;
    // Defaults to true, so an ad counts as watched through only when a result says so explicitly.
    bool isSkip = true;

    AdsEventArgs(bool isSuccess_, std::string message_)
        : message(std::move(message_)), isSuccess(isSuccess_), isSkip(true) {}
    AdsEventArgs(bool isSuccess_, std::string message_, bool isSkip_)
        : message(std::move(message_)), isSuccess(isSuccess_), isSkip(isSkip_) {}

    static const AdsEventArgs FAIL;
    static const AdsEventArgs FAIL_NO_ID;
    static const AdsEventArgs FAIL_NOT_LOADED;
    static const AdsEventArgs DONE;
    static const AdsEventArgs DONE_SKIP;
    static const AdsEventArgs DONE_NO_SKIP;
};

}  // namespace vyr
