#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/AdsEnum.h"
#include "services/AdsEventArgs.h"
#include "services/IAdsService.h"
#include "services/IGameAds.h"
#include "services/RevAdType.h"
#include "services/ServiceData.h"
#include "services/ServicesContext.h"

namespace vyr {

class Canvas;
class Component;
class SceneObject;
class ServicesAnalytics;

/// The hub's ads: the ads service in its slot, the interstitial pacing, the rewarded flow,
/// the preload loop, the banner, and the ad follow-ups of every push (count and revenue
/// milestones, the Facebook revenue report). Built by the hub at its binding; the hub's ad
/// operations forward here. Every continuation runs on the main thread; the pacing is real
/// time. Main thread only.
class ServicesAds {
public:
    using AdsAction = IGameAds::AdsAction;
    /// Legacy float preference of the last Facebook revenue report, read once and deleted.
    static constexpr std::string_view LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";

    /// `host` runs the preload routine and owns the white banner's scene; `lastFullAdsTime` is
    /// the hub's pacing mark. All of them must outlive this object.
    ServicesAds(Component& host, ServicesContext context, ServiceData& serviceData,
                ServicesAnalytics& analytics, float& lastFullAdsTime);
    ~ServicesAds();

    /// Replaces the ads service (the substitute at start-up, the mediation module later).
    void SetService(std::unique_ptr<IAdsService> service);
    /// The ads service; null before start-up.
    IAdsService* Service() const { return m_Ads.get(); }
    /// Reads the ad-count revenue milestones of the event configuration, one warning per
    /// bucket. Once, at binding.
    void ReadMilestoneLists();
    const std::map<RevAdType, std::vector<int>>& DictListMilestoneAd() const {
        return m_DictListMilestoneAd;
    }

    bool IsCanShowFullAds() const;
    bool IsCanShowFullAdsWithTime(float timeCondition) const;
    void ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback, AdsAction cantShowCallback,
                     std::string_view position);
    bool ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                             AdsAction canShowCallback, std::string_view position);
    bool ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback, bool isResetInterCD);
    bool IsRewardLoaded() const;
    void SetIsRewardLoaded(bool isLoaded) { m_IsRewardLoaded = isLoaded; }
    bool IsRewardInFlight() const { return m_RewardInFlight > 0; }
    /// Real seconds since start-up of the interstitials shown this run (the first 100).
    const std::vector<float>& FullAdsShownAt() const { return m_FullAdsShownAt; }
    bool IsConfigNoAds() const;
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    void ResetTimeShowFullAds();
    /// Starts the preload loop once: rewarded and (without no-ads) interstitial loads every
    /// 3 real seconds, the first at once.
    void StartPreload();
    /// The ad follow-ups of a pushed event: count milestones and the Facebook revenue report
    /// after "show_full_ad" and "show_reward_ad"; nothing for other events.
    void AfterPushEvent(std::string_view eventName);
    void PushEventMilestoneAd(RevAdType adType, int count);
    float GetBannerHeight(const Canvas& canvasScaler) const;
    /// Builds `whiteBanner` under `parent` (a root object when null) and sizes its banner.
    void ShowWhiteBanner(const Template& whiteBanner, SceneObject* parent);
    static int GetMilestone(int number);

private:
    void OnShowFullAdsResult(const AdsEventArgs& result, std::string_view position,
                             const AdsAction& closeCallback, const AdsAction& canShowCallback,
                             const AdsAction& cantShowCallback);
    void OnShowRewardResult(const AdsEventArgs& result, bool isResetInterCD,
                            const AdsAction& closeCallback, const AdsAction& skipCallback);
    bool IsFullAdsBlocked() const;
    void ShowAdsNotReady() const;
    void PushCountEvent(std::string_view shownEvent, std::string_view prefix, int divisor);
    void ReportRevenueToFacebook();
    Routine PreloadAds();
    float RealTimeNow() const;

    Component& m_Host;
    ServicesContext m_Context;
    ServiceData& m_ServiceData;
    ServicesAnalytics& m_Analytics;
    float& m_LastFullAdsTime;
    std::vector<float> m_FullAdsShownAt;
    std::unique_ptr<IAdsService> m_Ads;
    std::map<RevAdType, std::vector<int>> m_DictListMilestoneAd;
    bool m_IsRewardLoaded = false;
    bool m_IsAdsPreloading = false;
    int m_RewardInFlight = 0;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
