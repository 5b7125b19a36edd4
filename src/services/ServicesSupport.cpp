/*
 * Provides the support actions as a class of its own, working on the clients and configuration in
 * its ServicesContext: store review, advertising id, log file, support mail and privacy policy
 * page. The JSON service and the service data are passed in by the caller for each log or mail.
 * Review info and advertising id arrive through callbacks and are kept in members, while SendEmail
 * writes the log file first and then attaches it by path.
 */
#include "services/ServicesSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "persistence/SaveLog.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace vyr {

ServicesSupport::ServicesSupport(ServicesContext context) : m_Context(context) {}

// Fetches the info that RateUs needs, so it has to be called, and answered, some time before the
// player is asked to rate.
void ServicesSupport::StartReviewInfo() {
    IInAppReview* review = m_Context.clients.review.get();
    if (!review) return;
    review->RequestReviewFlow(
        [watcher = m_Lifetime.Watch(), this](const ReviewRequestResult& result) {
            // The request can outlive this object; past this line members may be used.
            if (!watcher.Alive()) return;
            if (!result.success) {
                Log::Error("request review info error:" +
                           std::string(ReviewErrorCodeName(result.error)));
                return;
            }
            m_PlayReviewInfo = result.info;
        });
}

void ServicesSupport::RateUs() {
    Log::Info("rate us");
    IInAppReview* review = m_Context.clients.review.get();
    // Does not request the info itself: called too early, it logs and returns.
    if (!m_PlayReviewInfo || !review) return;
    review->LaunchReviewFlow(*m_PlayReviewInfo, [](const ReviewLaunchResult& result) {
        if (!result.success) {
            Log::Error("launch review error:" + std::string(ReviewErrorCodeName(result.error)));
        }
    });
}

void ServicesSupport::RequestUserIdfa() {
    if (IsHaveIDFA()) {
        // The id itself never reaches the log.
        Log::Warning("advertisingId is known (not logged)");
        return;
    }
    IAdvertisingId* advertisingId = m_Context.clients.advertisingId.get();
    // One request at a time: a second call while one is pending is dropped, not queued.
    if (!advertisingId || m_IsRequestingIdfa) return;
    // Must come before the call below. If the client answers at once, the callback clears the
    // flag, and setting it afterwards would leave it true for good.
    m_IsRequestingIdfa = true;
    advertisingId->RequestAdvertisingId(
        [watcher = m_Lifetime.Watch(), this](const AdvertisingIdResult& result) {
            if (!watcher.Alive()) return;
            m_IsRequestingIdfa = false;
            if (result.success) {
                m_UserIDFA = result.id;
            } else {
                // m_UserIDFA stays as it was and the flag is already cleared, so a later call
                // tries again.
                Log::Warning(result.error);
            }
        });
}

// Puts the log list in as plain JSON, while player and service data go through
// SecurityPlayerPrefs::Encrypt. Whatever is written to SaveLog can therefore be read in the file
// as it stands.
std::string ServicesSupport::BuildLogFileText(const IJsonService& json,
                                              const ServiceData& serviceData) const {
    const nlohmann::ordered_json logs = [] {
        // Starts as an explicit array, so an empty log is written as [] and not as null.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Logs& log : SaveLog::GetLog()) {
            nlohmann::ordered_json entry;
            to_json(entry, log);
            list.push_back(std::move(entry));
        }
        return list;
    }();
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    // The pool may hold no player object; "{}" then keeps the section in place.
    const std::string playerJson = player ? json.ToJson(*player) : std::string("{}");
    const std::string serviceJson = json.ToJson(serviceData);
    // The advertising id is left out: support does not need it, and the file leaves the
    // device by mail.
    return "IDFA:(not included)\n\nLog:\n" + json.Dump(logs) + "\n\nPlayerData:\n2" +
           SecurityPlayerPrefs::Encrypt(playerJson) + "\n\nServiceData:\n2" +
           SecurityPlayerPrefs::Encrypt(serviceJson);
}

// Reports failure only as a log line, so callers cannot tell whether the file was written.
void ServicesSupport::SaveLogToFile(const IJsonService& json, const ServiceData& serviceData) {
    try {
        const std::filesystem::path file =
            Application::PersistentDataPath() / std::string(LOG_FILE_NAME);
        std::error_code ec;
        // The error code is not looked at: if the folder cannot be made, opening the file fails
        // and the stream check below catches it.
        PrivateFiles::CreateFolders(file.parent_path(), ec);
        // Comes before the open because trunc empties the old file; an exception while building
        // the text leaves that file untouched.
        const std::string text = BuildLogFileText(json, serviceData);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // Placed after the open, when the file exists, and before the first byte of text is
        // written to it.
        PrivateFiles::Restrict(file);
        out << text;
        out.flush();
        // Stream errors do not throw by default; this covers a failed open as well as a failed
        // write or flush.
        if (!out) throw std::runtime_error("write failed");
    } catch (const std::exception&) {
        Log::Warning("Log file is in use");
    }
}

namespace {

std::string PlatformSupport() {
    const std::string platform = Application::PlatformName();
    if (platform == "Android") return " Android Support";
    if (platform == "iOS") return " IOS Support";
    // Desktop builds name their own system, so support can tell the mails apart.
    return " " + platform + " Support";
}

}  // namespace

// Saves the log and builds the mail before it looks for a composer, so without one the log file is
// still written.
void ServicesSupport::SendEmail(const IJsonService& json, const ServiceData& serviceData) {
    SaveLogToFile(json, serviceData);
    MailMessage mail;
    mail.address = m_Context.Config().emailSupport;
    mail.subject = std::string(PRODUCT_NAME) + PlatformSupport();
    mail.body = std::string(PRODUCT_NAME) + " version: " + Application::Version() + "\n" + "\n" +
                "Hello, " + "\n";
    Log::Info("message SendEmail: " + mail.body);
    mail.attachment = Application::PersistentDataPath() / std::string(LOG_FILE_NAME);
    mail.title = "Support";
    IMailComposer* composer = m_Context.clients.mail.get();
    if (!composer) return;
    composer->Compose(mail, [](const MailResult& result) {
        if (!result.success) Log::Warning("Support mail failed: " + result.error);
    });
}

void ServicesSupport::OpenPrivacyPolicyURL() {
    const std::string& url = m_Context.Config().privacyPolicy;
    // Nothing but white space means no address is set, which is not worth a warning.
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // Only a secure web address with a host goes to the browser: anything else could name a
    // local program or file, and a plain http page can be swapped on the way.
    constexpr std::string_view SCHEME = "https://";
    const bool isWeb =
        url.rfind(SCHEME, 0) == 0 && url.size() > SCHEME.size() && url[SCHEME.size()] != '/';
    // Spaces are refused along with control characters, so an address with a blank before or after
    // it is not opened. Bytes from 0x80 up pass, thanks to the unsigned char parameter.
    const bool hasControl =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    if (!isWeb || hasControl) {
        Log::Warning("Privacy policy address is not a secure web address (https); not opened");
        return;
    }
    const ProgramLauncher& browser = m_Context.clients.browser;
    if (!browser) {
        Log::Info("Privacy policy: " + url);
        return;
    }
    if (browser({"xdg-open", url}) != LaunchOutcome::Started) {
        Log::Warning("Privacy policy: no browser could be started; the address is " + url);
    }
}

}  // namespace vyr
