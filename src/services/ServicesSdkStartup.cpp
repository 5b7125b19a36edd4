/*
 * Starts the outside SDKs step by step and reports their readiness to the hub. StartFirebase also
 * puts a substitute in the Facebook slot; InitSDKAfterATT starts Adjust, swaps in the real
 * Facebook module and goes on to InitAdsAfterGDPR. These later steps read the stored consent as
 * they run, and ApplyConsentSwitches passes a changed answer to the SDKs that have started by
 * then. Callbacks check a watcher from m_Lifetime before they use this object.
 */
#include "services/ServicesSdkStartup.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
#include "services/ApplovinModule.h"
#include "services/ConsentRecord.h"
#include "services/ServicesAds.h"
#include "services/ServicesAnalytics.h"
#include "services/ServicesController.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"

namespace vyr {

ServicesSdkStartup::ServicesSdkStartup(ServicesController& hub, ServicesContext context,
                                       ServiceData& serviceData, ServicesAnalytics& analytics,
                                       ServicesAds& ads)
    : m_Hub(hub),
      m_Context(context),
      m_ServiceData(serviceData),
      m_Analytics(analytics),
      m_Ads(ads) {}

// m_Lifetime is declared last and therefore destroyed first, before the set-up modules whose
// callbacks watch it.
ServicesSdkStartup::~ServicesSdkStartup() = default;

bool ServicesSdkStartup::HasConsent() {
    return ConsentRecord::AllowsTracking();
}

void ServicesSdkStartup::StartFirebase() {
    m_SetUpFacebook = std::make_unique<SetUpSdkMock>();
    m_SetUpFirebase = std::make_unique<SetUpFirebaseModule>(*m_Context.clients.analytics);
    m_SetUpFirebase->Init([watcher = m_Lifetime.Watch(), this](bool success) {
        // A failed start raises nothing, so code waiting for FIREBASE_LOADED is not released by
        // it.
        if (watcher.Alive() && success) m_Hub.RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
    });
}

void ServicesSdkStartup::SetAdvertiserSwitches(bool consent) {
    // Both conditions are needed: with an advertising id but no consent, or consent but no id,
    // both switches are turned off.
    const bool allowed = m_IsHaveIDFAForSdk && consent;
    m_Context.clients.social->SetAdvertiserTrackingEnabled(allowed);
    m_Context.clients.social->SetAdvertiserIdCollectionEnabled(allowed);
}

void ServicesSdkStartup::InitSDKAfterATT(bool isHaveIDFA) {
    const ServicesConfig& config = m_Context.Config();
    m_IsHaveIDFAForSdk = isHaveIDFA;
    m_Analytics.AdjustSink()->InitAdjust(config.adjustConfig.androidID, config.adjustConfig.iosID,
                                         HasConsent());
    // From here on ApplyConsentSwitches may pass consent changes to Adjust; the start above was
    // already given the current answer.
    m_IsAdjustStarted = true;

    m_SetUpFacebook = std::make_unique<SetUpFacebookModule>(*m_Context.clients.social,
                                                            m_Context.settings.facebookAppId);
    // Consent is read when the callback runs, not when Init is called, so an answer changed in
    // between is still picked up.
    m_SetUpFacebook->Init([watcher = m_Lifetime.Watch(), this](bool) {
        if (!watcher.Alive()) return;
        // The outcome does not matter here: a failed start still releases the waiting code,
        // and the Facebook sink keeps caching.
        SetAdvertiserSwitches(HasConsent());
        m_Hub.RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    });
    // Does not wait for Facebook: the ads start as soon as Init has returned, whether or not its
    // callback has run.
    InitAdsAfterGDPR();
}

void ServicesSdkStartup::ApplyConsentSwitches() {
    const bool consent = HasConsent();
    AdjustAnalyticModule* adjust = m_Analytics.AdjustSink();
    if (m_IsAdjustStarted && adjust) adjust->SetDataSharing(consent);
    // The cast gives null for AdsMock or any other substitute service, which is then left alone.
    if (auto* ads = dynamic_cast<ApplovinModule*>(m_Ads.Service())) ads->SetAcceptConsent(consent);
    if (m_SetUpFacebook && m_SetUpFacebook->GetState() == SdkState::Initialized) {
        SetAdvertiserSwitches(consent);
    }
}

void ServicesSdkStartup::InitAdsAfterGDPR() {
    const ServicesConfig& config = m_Context.Config();
    if (Application::IsDevelopment()) {
        m_Ads.SetService(std::make_unique<AdsMock>(config.IsEditorAdsLoaded));
        // Raised directly through EventController, not through the hub's RaiseInitEvent. This
        // branch also returns before the advertising id is requested.
        EventController::RaiseEvent(EventList::Service::INIT_AD_DONE, EventParam(&m_Hub));
        return;
    }
    if (!m_Context.clients.ads) {
        Log::Warning("No ad-mediation client: the substitute ads service stays");
        // INIT_AD_DONE is not raised on this path, and the advertising id is not requested.
        return;
    }
    auto module = std::make_unique<ApplovinModule>(*m_Context.clients.ads,
                                                   m_Context.clients.attribution.get());
    // Attached before Init, so that revenue reported from the start reaches m_ServiceData.
    module->onAdRevenueAction = [watcher = m_Lifetime.Watch(), this](AdsEnum kind, float rev) {
        if (watcher.Alive()) m_ServiceData.OnAdRevenue(kind, rev);
    };
    // Consent comes from the player's stored answer; ApplyConsentSwitches follows changes.
    module->Init(
        config.ApplovinConfig, HasConsent(), true,
        [watcher = m_Lifetime.Watch(), this](bool success) {
            if (watcher.Alive() && success) m_Hub.RaiseInitEvent(EventList::Service::INIT_AD_DONE);
        },
        [watcher = m_Lifetime.Watch(), this](std::string_view name, float value,
                                             AnalyticParams param) {
            if (watcher.Alive()) m_Hub.PushEvent(name, value, std::move(param));
        });
    // Taken before the move, which leaves module null. The object keeps its address, so the
    // reference can still be used for SetOnClick once m_Ads has been handed the service.
    IAdsService& ads = *module;
    m_Ads.SetService(std::move(module));
    Log::Info("Ads:ApplovinModule");
    ads.SetOnClick(AdsEnum::BANNER_BOTTOM, [watcher = m_Lifetime.Watch(), this] {
        if (watcher.Alive()) m_Hub.PushEvent("click_banner_ads", 1.0f);
    });
    m_Hub.RequestUserIdfa();
}

}  // namespace vyr
