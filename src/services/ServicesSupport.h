#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/IJsonService.h"
#include "platform/sdk/IInAppReview.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/ServiceData.h"
#include "services/ServicesContext.h"

namespace vyr {

/// The hub's support services: the store's review flow, the support mail with its log file,
/// the privacy-policy link and the advertising id. Built with the hub; its operations forward
/// here. Main thread only.
class ServicesSupport {
public:
    /// File of the support log inside the data folder.
    static constexpr std::string_view LOG_FILE_NAME = "log.txt";
    static constexpr std::string_view PRODUCT_NAME = "Vyr";

    explicit ServicesSupport(ServicesContext context);

    /// Asks the store for a review ticket, kept for `RateUs`; an error is logged.
    void StartReviewInfo();
    /// Launches the store's review flow when a ticket was obtained.
    void RateUs();
    /// Writes the support log file, then hands the support mail to the mail composer.
    void SendEmail(const IJsonService& json, const ServiceData& serviceData);
    /// Writes the support log file (replacing it): the log list, and the player and service
    /// records only encrypted; the advertising id is left out.
    void SaveLogToFile(const IJsonService& json, const ServiceData& serviceData);
    /// Opens the configured privacy-policy address in the browser (web addresses only).
    void OpenPrivacyPolicyURL();
    /// Asks for the advertising id when none is held. The id is never logged.
    void RequestUserIdfa();
    const std::optional<std::string>& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return m_UserIDFA && !m_UserIDFA->empty(); }
    bool HasReviewTicket() const { return m_PlayReviewInfo.has_value(); }

private:
    std::string BuildLogFileText(const IJsonService& json, const ServiceData& serviceData) const;

    ServicesContext m_Context;
    std::optional<ReviewInfo> m_PlayReviewInfo;
    std::optional<std::string> m_UserIDFA;
    bool m_IsRequestingIdfa = false;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
