#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vyr {

/// A mail for the device's mail composer.
struct MailMessage {
    std::string address;
    std::string subject;
    std::string body;
    /// A file to attach (e.g. the support log); empty for none.
    std::filesystem::path attachment;
    /// The composer's title where the system shows one ("Support").
    std::string title;
};

struct MailResult {
    /// The mail was handed on (on a desktop: written to the mail folder).
    bool success = false;
    /// The system mail handler was started with the mail.
    bool handlerOpened = false;
    /// Where the mail was written; empty when it was not.
    std::filesystem::path folder;
    /// Why it failed, for logs; empty on success.
    std::string error;
};

/// Runs on the main thread, in a drain after the call.
using MailCallback = std::function<void(const MailResult&)>;

/// The device's mail composer. Main thread only.
class IMailComposer {
public:
    virtual ~IMailComposer() = default;

    /// Hands the mail to the composer; `done` (may be empty) runs later with the outcome.
    virtual void Compose(const MailMessage& mail, MailCallback done = {}) = 0;
};

}  // namespace vyr
