/*
 * Starts the Adjust, Facebook and ad SDKs in that order and keeps their consent switches in step
 * with the stored answer. RequestATT and, outside development, RequestCMP lead to InitSDKAfterATT,
 * which ends by calling InitAdsAfterGDPR. Lambdas handed to the modules carry a watcher from
 * m_Lifetime, so a late answer does nothing once the controller is gone. ApplyConsentSwitches
 * pushes a changed answer to the modules that are already running.
 */
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
#include "services/ApplovinModule.h"
#include "services/ConsentMock.h"
#include "services/ServicesController.h"
#include "services/SetUpFacebookModule.h"

namespace vyr {

bool ServicesController::HasConsent() const {
    return ConsentMock::HasStoredConsent();
}

void ServicesController::RequestATT() {
    InitSDKAfterATT(true);
}

void ServicesController::RequestCMP() {
    if (!Application::IsDevelopment()) InitSDKAfterATT(true);
}

void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    EnsureBound();
    if (!isInitAllServices) InitServices();
    // Kept in a member because the Facebook callback and ApplyConsentSwitches both need it after
    // this call has returned.
    m_IsHaveIDFAForSdk = isHaveIDFA;
    const bool consent = HasConsent();
    m_AdjustAnalytic->InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID,
                                 consent);
    // ApplyConsentSwitches tests this flag, so data sharing is switched only after InitAdjust has
    // received its first consent value.
    m_IsAdjustStarted = true;

    m_SetUpFacebook =
        std::make_unique<SetUpFacebookModule>(*m_Clients.social, m_Settings.facebookAppId);
    // Consent is read again inside the callback rather than captured, since the answer may change
    // while the SDK starts. With an IDFA but no consent, allowed is false and both switches go
    // off.
    m_SetUpFacebook->Init([watcher = m_Lifetime.Watch(), this](bool) {
        if (!watcher.Alive()) return;
        // The outcome does not matter here: a failed start still releases the waiting code,
        // and the Facebook sink keeps caching.
        const bool allowed = m_IsHaveIDFAForSdk && HasConsent();
        m_Clients.social->SetAdvertiserTrackingEnabled(allowed);
        m_Clients.social->SetAdvertiserIdCollectionEnabled(allowed);
        RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    });
    InitAdsAfterGDPR(false, false);
}

void ServicesController::ApplyConsentSwitches() {
    EnsureBound();
    const bool consent = HasConsent();
    if (m_IsAdjustStarted && m_AdjustAnalytic) m_AdjustAnalytic->SetDataSharing(consent);
    // The cast gives null for the mock, for another substitute and for an empty m_Ads, so those
    // are skipped.
    if (auto* ads = dynamic_cast<ApplovinModule*>(m_Ads.get())) ads->SetAcceptConsent(consent);
    // Before Initialized nothing is lost by skipping: the callback in InitSDKAfterATT reads the
    // consent that holds when the start ends.
    if (m_SetUpFacebook && m_SetUpFacebook->GetState() == SdkState::Initialized) {
        const bool allowed = m_IsHaveIDFAForSdk && consent;
        m_Clients.social->SetAdvertiserTrackingEnabled(allowed);
        m_Clients.social->SetAdvertiserIdCollectionEnabled(allowed);
    }
}

void ServicesController::InitAdsAfterGDPR(bool, bool) {
    EnsureBound();
    if (Application::IsDevelopment()) {
        // The mock is in place before the event goes out, so a listener that uses the ads service
        // at once finds it.
        m_Ads = std::make_unique<AdsMock>(config->IsEditorAdsLoaded);
        EventController::RaiseEvent(EventList::Service::INIT_AD_DONE, EventParam(this));
        return;
    }
    if (!m_Clients.ads) {
        Log::Warning("No ad-mediation client: the substitute ads service stays");
        return;
    }
    auto module = std::make_unique<ApplovinModule>(*m_Clients.ads, m_Clients.attribution.get());
    module->onAdRevenueAction = [watcher = m_Lifetime.Watch(), this](AdsEnum kind, float rev) {
        if (watcher.Alive()) m_ServiceData->OnAdRevenue(kind, rev);
    };
    // Consent comes from the player's stored answer; ApplyConsentSwitches follows changes.
    module->Init(
        config->ApplovinConfig, HasConsent(), true,
        [watcher = m_Lifetime.Watch(), this](bool success) {
            if (watcher.Alive() && success) RaiseInitEvent(EventList::Service::INIT_AD_DONE);
        },
        [watcher = m_Lifetime.Watch(), this](std::string_view name, float value,
                                             AnalyticParams param) {
            if (watcher.Alive()) PushEvent(name, value, std::move(param));
        });
    // The local pointer is empty after this move, so the click handler below is set through m_Ads.
    m_Ads = std::move(module);
    Log::Info("Ads:ApplovinModule");
    m_Ads->SetOnClick(AdsEnum::BANNER_BOTTOM, [watcher = m_Lifetime.Watch(), this] {
        if (watcher.Alive()) PushEvent("click_banner_ads", 1.0f);
    });
    RequestUserIdfa();
}

}  // namespace vyr
