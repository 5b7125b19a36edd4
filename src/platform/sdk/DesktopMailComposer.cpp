/*
 * Saves a mail to a folder on disk first and only then offers it to the system mail handler, so a
 * missing or failing handler still leaves a readable copy. Compose calls Write, then OpenHandler
 * if the write succeeded, then Finish. In the result, success means the JSON file is in place,
 * while handlerOpened tells separately whether the handler started. Disk work and launch happen
 * inside the Compose call; the callback is posted to the main thread and dropped if the composer
 * is gone by then.
 */
#include "platform/sdk/DesktopMailComposer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/PrivateFiles.h"
#include "platform/sdk/MailtoUrl.h"
#include "platform/sdk/SdkRecord.h"

namespace vyr {
namespace {

bool IsValidAddress(const std::string& address) {
    return !address.empty() && std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, the UTF-8 byte 0xC3 would be -61 and count as below 0x20; the cast
        // keeps it at 195, so non-ASCII addresses pass.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

// Resolves to whole seconds, e.g. "20240305T070911Z", so two mails within one second get the same
// stamp and NewMailFolder has to tell them apart.
std::string CompactUtcStamp() {
    DateTime now = DateTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    return text;
}

// Written beside and renamed over, so a reader never finds half a mail.
bool WriteFileWhole(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path partial = file;
    // += appends to the name itself, giving "mail.json.partial" in the same folder, so the rename
    // stays within one file system.
    partial += ".partial";
    {
        // The inner scope closes the stream before the rename. Restrict runs while the file is
        // still empty, ahead of the first byte of mail text.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // A support mail carries the log and the record: for the player's eyes only.
        PrivateFiles::Restrict(partial);
        out << text;
        // Without the flush, a full disk could show up only when the destructor closes the stream,
        // too late for the check below.
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

}  // namespace

DesktopMailComposer::DesktopMailComposer(std::filesystem::path mailFolder, ProgramLauncher launcher)
    : m_MailFolder(std::move(mailFolder)), m_Launcher(std::move(launcher)) {}

void DesktopMailComposer::Compose(const MailMessage& mail, MailCallback done) {
    MailResult result = Write(mail);
    // The folder is read here, before Finish takes the result by move.
    if (result.success) result.handlerOpened = OpenHandler(mail, result.folder);
    Finish(std::move(result), std::move(done));
}

// Sets success only at the end, once the JSON is in place; each earlier return carries an error
// text instead. A failed attachment copy does not end the mail.
MailResult DesktopMailComposer::Write(const MailMessage& mail) {
    MailResult result;
    if (!IsValidAddress(mail.address)) {
        result.error = "the mail address is empty or holds control characters";
        Log::Warning("Mail composer: " + result.error);
        return result;
    }
    // An empty path is the failure signal, and result.error has then been filled in by the call.
    std::filesystem::path folder = NewMailFolder(result.error);
    if (folder.empty()) {
        Log::Warning("Mail composer: " + result.error);
        return result;
    }
    // The ordered variant keeps the keys in the order they are assigned below; plain
    // nlohmann::json would sort them.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["created"] = SdkRecord::IsoUtc(DateTime::UtcNow());
    document["to"] = mail.address;
    document["subject"] = mail.subject;
    document["body"] = mail.body;
    document["title"] = mail.title;
    // Stays null unless the copy succeeds, so the key is present either way and names only a file
    // that was copied.
    document["attachment"] = nullptr;
    if (!mail.attachment.empty()) {
        std::error_code ec;
        std::filesystem::path name = mail.attachment.filename();
        // An attachment itself called "mail.json" would be overwritten when the mail is renamed
        // into place, so it is stored as "attachment-mail.json".
        if (name == MAIL_FILE) name = std::string("attachment-") + MAIL_FILE;
        std::filesystem::copy_file(mail.attachment, folder / name, ec);
        if (ec) {
            Log::Warning("Mail composer: the attachment cannot be read, the mail goes without it");
        } else {
            document["attachment"] = name.string();
        }
    }
    // By default dump throws on invalid UTF-8, which a log excerpt in the body could contain;
    // replace writes U+FFFD instead. The false keeps non-ASCII text unescaped.
    const std::string text =
        document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!WriteFileWhole(folder / MAIL_FILE, text)) {
        result.error = "the mail cannot be written to " + folder.string();
        Log::Warning("Mail composer: " + result.error);
        return result;
    }
    result.success = true;
    result.folder = std::move(folder);
    return result;
}

std::filesystem::path DesktopMailComposer::NewMailFolder(std::string& error) const {
    std::error_code ec;
    PrivateFiles::CreateFolders(m_MailFolder, ec);
    const std::string stem = "mail-" + CompactUtcStamp();
    // The first try uses the bare stem, later ones add -1 up to -999: a third mail in the same
    // second ends in "-2". Creating the folder is itself the test for a free name, so no earlier
    // existence check can go stale.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path folder =
            m_MailFolder / (attempt == 0 ? stem : stem + "-" + std::to_string(attempt));
        // MakeFolder is false for a folder that exists: the name is taken, try the next.
        if (PrivateFiles::MakeFolder(folder, ec)) return folder;
        // A real error, unlike a taken name, would most likely repeat for the other names too, so
        // the search stops.
        if (ec) break;
    }
    error = "no mail folder can be made in " + m_MailFolder.string();
    return {};
}

bool DesktopMailComposer::OpenHandler(const MailMessage& mail,
                                      const std::filesystem::path& folder) {
    // An empty launcher counts as NotFound, so a headless run logs where the mail is and raises no
    // warning.
    const LaunchOutcome outcome =
        m_Launcher
            ? m_Launcher({MAIL_HANDLER, MailtoUrl::Build(mail.address, mail.subject, mail.body)})
            : LaunchOutcome::NotFound;
    switch (outcome) {
        case LaunchOutcome::Started:
            Log::Info("Mail composer: the mail is in " + folder.string() +
                      " and was handed to the system mail handler");
            return true;
        case LaunchOutcome::NotFound:
            Log::Info("Mail composer: no system mail handler; the mail is in " + folder.string());
            return false;
        // Leaves the switch for the shared warning below, which returns false.
        case LaunchOutcome::Failed:
            break;
    }
    Log::Warning("Mail composer: the system mail handler could not be started; the mail is in " +
                 folder.string());
    return false;
}

void DesktopMailComposer::Finish(MailResult result, MailCallback done) {
    if (!done) return;
    // The task owns the callback and the result by value and does not capture this, so it can
    // outlive the composer.
    MainThreadDispatcher::Post(
        [watcher = m_Lifetime.Watch(), done = std::move(done), result = std::move(result)] {
            if (watcher.Alive()) done(result);
        });
}

}  // namespace vyr
