#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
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
    m_IsHaveIDFAForSdk = isHaveIDFA;
    const bool consent = HasConsent();
    m_AdjustAnalytic->InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID,
                                 consent);
    m_IsAdjustStarted = true;

    m_SetUpFacebook =
        std::make_unique<SetUpFacebookModule>(*m_Clients.social, m_Settings.facebookAppId);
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
    if (m_SetUpFacebook && m_SetUpFacebook->GetState() == SdkState::Initialized) {
        const bool allowed = m_IsHaveIDFAForSdk && consent;
        m_Clients.social->SetAdvertiserTrackingEnabled(allowed);
        m_Clients.social->SetAdvertiserIdCollectionEnabled(allowed);
    }
}

void ServicesController::InitAdsAfterGDPR(bool, bool) {
    EnsureBound();
    if (Application::IsDevelopment()) {
        m_Ads = std::make_unique<AdsMock>(config->IsEditorAdsLoaded);
        EventController::RaiseEvent(EventList::Service::INIT_AD_DONE, EventParam(this));
        return;
    }
    // The ad-mediation module joins here (its own issue): it replaces the substitute, raises
    // "Service.INIT_AD_DONE" through RaiseInitEvent once its SDK reports success, reports
    // banner clicks as "click_banner_ads" and is followed by RequestUserIdfa(). Until then the
    // substitute answers (nothing loaded).
}

}  // namespace vyr
