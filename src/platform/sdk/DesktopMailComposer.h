#pragma once

#include <filesystem>
#include <string>

#include "platform/sdk/IMailComposer.h"
#include "platform/sdk/LifetimeToken.h"
#include "platform/sdk/ProcessLauncher.h"

namespace vyr {

/// The mail composer on a desktop. Each mail gets a folder of its own under the mail folder,
/// "mail-<UTC time>[-n]", holding "mail.json" ({"created","to","subject","body","title",
/// "attachment": file name or null}) and a copy of the attachment; then the system mail
/// handler is started as `xdg-open mailto:...` (no shell; see ProcessLauncher and MailtoUrl),
/// and where there is none the log says where the mail is. An attachment that cannot be
/// copied is left out with a warning. An address that is empty or holds control characters
/// fails the mail. Main thread only.
class DesktopMailComposer final : public IMailComposer {
public:
    static constexpr const char* MAIL_FILE = "mail.json";
    static constexpr const char* MAIL_HANDLER = "xdg-open";

    /// `launcher` starts the mail handler; empty never starts one (headless runs).
    explicit DesktopMailComposer(std::filesystem::path mailFolder,
                                 ProgramLauncher launcher = ProcessLauncher::SpawnDetached);

    void Compose(const MailMessage& mail, MailCallback done = {}) override;

    const std::filesystem::path& MailFolder() const { return m_MailFolder; }

private:
    MailResult Write(const MailMessage& mail);
    std::filesystem::path NewMailFolder(std::string& error) const;
    bool OpenHandler(const MailMessage& mail, const std::filesystem::path& folder);
    void Finish(MailResult result, MailCallback done);

    std::filesystem::path m_MailFolder;
    ProgramLauncher m_Launcher;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
