/*
 * Carries out the support actions of ServicesController: store review, advertising id, log file,
 * support mail and privacy policy page. Review and id requests finish in callbacks that store
 * their result in the controller for later calls. SendEmail runs SaveLogToFile, which gets its
 * text from BuildLogFileText, and then attaches the file found at that path. An action whose
 * client is not set ends early instead of failing.
 */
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
#include "services/ServicesController.h"

namespace vyr {

void ServicesController::StartReviewInfo() {
    if (!m_Clients.review) return;
    m_Clients.review->RequestReviewFlow(
        [watcher = m_Lifetime.Watch(), this](const ReviewRequestResult& result) {
            // The answer may come after the controller is gone, so the watcher is checked before
            // any member is touched.
            if (!watcher.Alive()) return;
            if (!result.success) {
                Log::Error("request review info error:" +
                           std::string(ReviewErrorCodeName(result.error)));
                return;
            }
            // RateUs does nothing until this is set. A failed request returns above and leaves any
            // earlier info in place.
            m_PlayReviewInfo = result.info;
        });
}

void ServicesController::RateUs() {
    Log::Warning("rate us");
    if (!m_PlayReviewInfo || !m_Clients.review) return;
    // This callback captures nothing, so unlike the request above it needs no watcher.
    m_Clients.review->LaunchReviewFlow(*m_PlayReviewInfo, [](const ReviewLaunchResult& result) {
        if (!result.success) {
            Log::Error("launch review error:" + std::string(ReviewErrorCodeName(result.error)));
        }
    });
}

void ServicesController::RequestUserIdfa() {
    if (IsHaveIDFA()) {
        // The id itself never reaches the log.
        Log::Warning("advertisingId is known (not logged)");
        return;
    }
    if (!m_Clients.advertisingId || m_IsRequestingIdfa) return;
    // Set before the request goes out, because the client may answer within the call; set
    // afterwards, the flag would stay true and block later requests.
    m_IsRequestingIdfa = true;
    m_Clients.advertisingId->RequestAdvertisingId(
        [watcher = m_Lifetime.Watch(), this](const AdvertisingIdResult& result) {
            if (!watcher.Alive()) return;
            // Cleared on success and on failure, so a failed request can be made again.
            m_IsRequestingIdfa = false;
            if (result.success) {
                m_UserIDFA = result.id;
            } else {
                Log::Warning(result.error);
            }
        });
}

// Dereferences m_Json and m_ServiceData without a check; SaveLogToFile calls EnsureBound before it
// gets here.
std::string ServicesController::BuildLogFileText() {
    const nlohmann::ordered_json logs = [] {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Logs& log : SaveLog::GetLog()) {
            nlohmann::ordered_json entry;
            to_json(entry, log);
            list.push_back(std::move(entry));
        }
        return list;
    }();
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    // With no player object in the pool the section is still written, built from "{}".
    const std::string playerJson = player ? m_Json->ToJson(*player) : std::string("{}");
    const std::string serviceJson = m_Json->ToJson(*m_ServiceData);
    // The advertising id is left out: support does not need it, and the file leaves the
    // device by mail.
    return "IDFA:(not included)\n\nLog:\n" + m_Json->Dump(logs) + "\n\nPlayerData:\n2" +
           SecurityPlayerPrefs::Encrypt(playerJson) + "\n\nServiceData:\n2" +
           SecurityPlayerPrefs::Encrypt(serviceJson);
}

void ServicesController::SaveLogToFile() {
    EnsureBound();
    try {
        const std::filesystem::path file =
            Application::PersistentDataPath() / std::string(LOG_FILE_NAME);
        std::filesystem::create_directories(file.parent_path());
        // Built before the file is opened, since opening with trunc empties it: if building
        // throws, the previous log file stays as it was.
        const std::string text = BuildLogFileText();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // The stream does not throw by itself. A failed open, write or flush only shows in its
        // state, and this check sends all three to the warning below.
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

void ServicesController::SendEmail() {
    // Runs first so that the attachment is current and EnsureBound has been called before config
    // is read.
    SaveLogToFile();
    MailMessage mail;
    mail.address = config->emailSupport;
    mail.subject = std::string(PRODUCT_NAME) + PlatformSupport();
    mail.body = std::string(PRODUCT_NAME) + " version: " + Application::Version() + "\n" + "\n" +
                "Hello, " + "\n";
    Log::Info("message SendEmail: " + mail.body);
    mail.attachment = Application::PersistentDataPath() / std::string(LOG_FILE_NAME);
    mail.title = "Support";
    if (!m_Clients.mail) return;
    m_Clients.mail->Compose(mail, [](const MailResult& result) {
        if (!result.success) Log::Warning("Support mail failed: " + result.error);
    });
}

void ServicesController::OpenPrivacyPolicyURL() {
    const std::string& url = config->privacyPolicy;
    // An empty or blank address counts as not configured and returns without a warning.
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // Only web addresses go to the browser; anything else could name a local program or file.
    const bool isWeb = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // The unsigned char parameter matters: as a signed char, a UTF-8 byte such as 0xC3 would be
    // negative and pass for a control character.
    const bool hasControl =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (!isWeb || hasControl) {
        Log::Warning("Privacy policy address is not a web address; not opened");
        return;
    }
    if (!m_Clients.browser) {
        Log::Info("Privacy policy: " + url);
        return;
    }
    if (m_Clients.browser({"xdg-open", url}) != LaunchOutcome::Started) {
        Log::Warning("Privacy policy: no browser could be started; the address is " + url);
    }
}

}  // namespace vyr
