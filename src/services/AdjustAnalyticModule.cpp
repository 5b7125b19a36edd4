/*
 * Starts the attribution SDK and passes game events on to it. InitAdjust comes first and sets the
 * consent switch right after the start; PushEvent then filters an event by the disable flag, the
 * token table and the once-only check before building and sending it. The token table and revenue
 * list are filled from outside, and an event that arrives before the table exists is dropped, not
 * queued.
 */
#include "services/AdjustAnalyticModule.h"

#include <algorithm>

#include "persistence/PlayerPrefs.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "services/SdkIdText.h"
#include "services/SdkValues.h"

namespace vyr {

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID,
                                      bool isAllowDataSharing) {
    AppID = Application::PlatformName() == "Android" ? androidID : iosID;
    Log::Info("Adjust AppID: " + SdkIdText(AppID));
    AdjustConfig config;
    config.appToken = AppID;
    // A missing preference or a value other than 1 means production.
    config.environment = PlayerPrefs::Store().GetInt(ADJUST_SANDBOX, 0) == 1
                             ? AdjustEnvironment::Sandbox
                             : AdjustEnvironment::Production;
    config.preinstallTracking = true;
    config.suppressSdkLog = true;
    config.sendInBackground = false;
    config.eventBuffering = false;
    config.launchDeferredDeeplink = false;
    m_Sdk.Start(config);
    SetDataSharing(isAllowDataSharing);
    Log::Info("Adjust Version:" + m_Sdk.SdkVersion());
}

void AdjustAnalyticModule::SetDataSharing(bool isAllowDataSharing) {
    m_Sdk.TrackThirdPartySharing(isAllowDataSharing);
    Log::Info(isAllowDataSharing ? "Adjust enable third party sharing"
                                 : "Adjust third party sharing off until the player consents");
}

void AdjustAnalyticModule::PushEvent(std::string_view eventName, float value,
                                     const AnalyticParams& param) {
    if (m_IsDisable || !DictEvent) return;
    auto it = DictEvent->find(eventName);
    if (it == DictEvent->end()) return;
    // Asked only after the token lookup, so an event without a token does not reach the once-only
    // check.
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust)) return;
    AdjustEvent event;
    event.token = it->second;
    event.currency = "USD";
    // USD holds unless the parameters carry currencyCode as text; a value of another type is
    // ignored.
    if (const AnalyticValue* code = param.Find("currencyCode")) {
        if (const auto* text = std::get_if<std::string>(code)) event.currency = *text;
    }
    const bool isRevenue =
        std::find(m_ListEventRev.begin(), m_ListEventRev.end(), eventName) != m_ListEventRev.end();
    // For an event outside the revenue list, value is not passed to the SDK and event.revenue
    // stays as created.
    if (isRevenue) event.revenue = static_cast<double>(value);
    m_Sdk.TrackEvent(event);
    std::string line = "Push Adjust Event:" + std::string(eventName);
    if (Application::IsDevelopment()) line += "__" + event.token;
    if (isRevenue) line += "__Rev:" + FloatText(value) + " | Currency:" + event.currency;
    Log::Info(line);
}

}  // namespace vyr
