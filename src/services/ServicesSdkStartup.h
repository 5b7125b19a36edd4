#pragma once

#include <memory>

#include "platform/sdk/LifetimeToken.h"
#include "services/ISetUpSdkService.h"
#include "services/ServiceData.h"
#include "services/ServicesContext.h"

namespace vyr {

class ServicesAds;
class ServicesAnalytics;
class ServicesController;

/// The hub's start-up of the outside SDKs: Firebase first (its set-up module, whose readiness
/// becomes "Service.FIREBASE_LOADED"), then, after the tracking question, Adjust, Facebook
/// ("Service.FACEBOOK_LOADED") and the ad mediation ("Service.INIT_AD_DONE"); the readiness
/// notices go through the hub's init-event queue. Built by the hub at its binding; the hub
/// decides when each step runs. Main thread only.
class ServicesSdkStartup {
public:
    /// Everything given must outlive this object; `hub` receives the readiness notices, sends
    /// the SDK events and asks for the advertising id.
    ServicesSdkStartup(ServicesController& hub, ServicesContext context, ServiceData& serviceData,
                       ServicesAnalytics& analytics, ServicesAds& ads);
    ~ServicesSdkStartup();

    /// The Facebook set-up substitute (until `InitSDKAfterATT`) and the Firebase set-up
    /// module, started.
    void StartFirebase();
    /// Starts Adjust, replaces the Facebook set-up by the real module and starts it, then
    /// `InitAdsAfterGDPR`. The advertiser switches follow `isHaveIDFA` and the stored consent.
    void InitSDKAfterATT(bool isHaveIDFA);
    /// Development environment: the substitute ads service (loaded as configured) and
    /// "Service.INIT_AD_DONE" at once. Elsewhere the ad-mediation module over the SDK client,
    /// given the stored consent, then the advertising id.
    void InitAdsAfterGDPR();
    /// Applies the stored consent to the started SDKs and the ad client.
    void ApplyConsentSwitches();

    ISetUpSdkService* SetUpFirebase() const { return m_SetUpFirebase.get(); }
    ISetUpSdkService* SetUpFacebook() const { return m_SetUpFacebook.get(); }

private:
    static bool HasConsent();
    void SetAdvertiserSwitches(bool consent);

    ServicesController& m_Hub;
    ServicesContext m_Context;
    ServiceData& m_ServiceData;
    ServicesAnalytics& m_Analytics;
    ServicesAds& m_Ads;
    std::unique_ptr<ISetUpSdkService> m_SetUpFacebook;
    std::unique_ptr<ISetUpSdkService> m_SetUpFirebase;
    bool m_IsAdjustStarted = false;
    bool m_IsHaveIDFAForSdk = false;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
