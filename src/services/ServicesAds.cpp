/*
 * Runs the game's ads over one replaceable ads service: interstitials paced by a shared time mark,
 * rewarded ads, banners and a background refill loop. A show request passes the no-ads switches
 * first, then goes to the service, whose result comes back in a callback that pushes analytics
 * events and runs the caller's actions. After a pushed "shown" event, AfterPushEvent compares the
 * stored ad counts with the configured milestones and reports the revenue gained since the last
 * mark. SetService has to come before anything can load or show, and ReadMilestoneLists before a
 * count milestone can fire.
 */
#include "services/ServicesAds.h"

#include <string>

#include "framework/Game.h"
#include "framework/Pool.h"
#include "persistence/NumberText.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/BannerAds.h"
#include "services/DeviceFacts.h"
#include "services/IToastNotify.h"
#include "services/ServicesAnalytics.h"

namespace vyr {

namespace {

// These names are also the keys under which shown ads are counted, and AfterPushEvent compares
// against them. A changed name would read a different count and so shift every milestone built on
// it.
constexpr std::string_view SHOW_FULL_AD = "show_full_ad";
constexpr std::string_view SHOW_REWARD_AD = "show_reward_ad";
constexpr std::string_view SKIP_REWARD_AD = "skip_reward_ad";
constexpr float PRELOAD_SECONDS = 3.0f;
// Devices whose tall screens need no extra room under the white banner.
constexpr std::string_view FLAT_BANNER_MODELS[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2"};

// Callers may leave out any callback; calling an empty std::function would throw, so each one goes
// through here.
void Run(const ServicesAds::AdsAction& action) {
    if (action) action();
}

}  // namespace

// The time mark is held by reference, so every write to it here moves the hub's own value.
ServicesAds::ServicesAds(Component& host, ServicesContext context, ServiceData& serviceData,
                         ServicesAnalytics& analytics, float& lastFullAdsTime)
    : m_Host(host),
      m_Context(context),
      m_ServiceData(serviceData),
      m_Analytics(analytics),
      m_LastFullAdsTime(lastFullAdsTime) {}

ServicesAds::~ServicesAds() = default;

// The previous service is destroyed here, so a pointer taken earlier from Service() must not be
// kept across this call.
void ServicesAds::SetService(std::unique_ptr<IAdsService> service) {
    m_Ads = std::move(service);
}

// Without an event configuration the map stays empty, and PushEventMilestoneAd then finds no list
// and pushes nothing.
void ServicesAds::ReadMilestoneLists() {
    const AdjustAnalyticEventConfig* events = m_Context.Config().adjustEventConfig.get();
    if (!events) return;
    m_DictListMilestoneAd[RevAdType::INTER] = events->GetListRevInter();
    m_DictListMilestoneAd[RevAdType::BANNER] = events->GetListRevBanner();
    m_DictListMilestoneAd[RevAdType::REWARD] = events->GetListRevReward();
    m_DictListMilestoneAd[RevAdType::INTER_N_REWARD] = events->GetListRevInterNReward();
    for (const auto& [type, list] : m_DictListMilestoneAd) {
        std::string line = std::string(RevAdTypeName(type)) + ":";
        for (int value : list) line += std::to_string(value) + ",";
        // Drops the comma after the last value, "5,10," becoming "5,10"; an empty list keeps its
        // colon.
        if (!list.empty()) line.pop_back();
        Log::Info(line);
    }
}

float ServicesAds::RealTimeNow() const {
    return static_cast<float>(Time::RealtimeSinceStartup());
}

bool ServicesAds::IsCanShowFullAds() const {
    return m_Ads && m_Ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

// A negative mark means no interstitial time is set yet, so only loading counts. Otherwise, with a
// mark at 100 s and a condition of 30 s, the answer can be true from 130 s on.
bool ServicesAds::IsCanShowFullAdsWithTime(float timeCondition) const {
    if (m_LastFullAdsTime < 0.0f) return IsCanShowFullAds();
    return RealTimeNow() - m_LastFullAdsTime >= timeCondition && IsCanShowFullAds();
}

// Adds the first-level rule to the no-ads switches. A missing player record does not count as
// first level, so then only the switches decide. ShowFullAds does not ask this; only the timed
// variant does.
bool ServicesAds::IsFullAdsBlocked() const {
    const Game* game = Pool::Get<Game>();
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    const bool firstLevel = player && player->currentLevelSurvival <= 0;
    if (game && game->blockAdsFirstLevel && firstLevel) return true;
    return m_Context.Config().IsNoAds || m_ServiceData.isNoAds;
}

// Callback order: canShowCallback or cantShowCallback first, closeCallback last. With ads switched
// off only closeCallback runs, at once, so a game flow waiting on it continues.
void ServicesAds::ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback,
                              AdsAction cantShowCallback, std::string_view position) {
    if (m_Context.Config().IsNoAds || m_ServiceData.isNoAds) {
        Log::Info("show full ads");
        Run(closeCallback);
        return;
    }
    if (!m_Ads) {
        // Before start-up there is no ads service: the request cannot show.
        Run(cantShowCallback);
        Run(closeCallback);
        return;
    }
    // The result may arrive after this call has returned, so the position is copied into a string
    // and the callbacks are moved into the lambda; a string_view could dangle by then.
    m_Ads->Show(
        AdsEnum::INTERSTITIAL,
        [watcher = m_Lifetime.Watch(), this, position = std::string(position),
         closeCallback = std::move(closeCallback), canShowCallback = std::move(canShowCallback),
         cantShowCallback = std::move(cantShowCallback)](const AdsEventArgs& result) {
            // The object may be gone when the result arrives. The check has to precede any use of
            // a member, and in that case no callback runs.
            if (!watcher.Alive()) return;
            OnShowFullAdsResult(result, position, closeCallback, canShowCallback, cantShowCallback);
        });
}

void ServicesAds::OnShowFullAdsResult(const AdsEventArgs& result, std::string_view position,
                                      const AdsAction& closeCallback,
                                      const AdsAction& canShowCallback,
                                      const AdsAction& cantShowCallback) {
    if (result.isSuccess) {
        // The push raises the stored count that PushCountEvent reads below, so it must come first.
        m_Analytics.PushEvent(SHOW_FULL_AD, position, 1.0f, {});
        // Only an ad that was shown restarts the pacing; a failed one leaves the mark, so the next
        // request is not held back.
        m_LastFullAdsTime = RealTimeNow();
        if (m_FullAdsShownAt.size() < 100) m_FullAdsShownAt.push_back(m_LastFullAdsTime);
        PushCountEvent(SHOW_FULL_AD, "inter_", 1);
        Run(canShowCallback);
    } else {
        Run(cantShowCallback);
    }
    Run(closeCallback);
}

// True means the ad was requested, not that it was shown: a failed show still returns true and
// reaches the caller only through closeCallback. When blocked or not yet due, closeCallback runs
// before the return.
bool ServicesAds::ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                                      AdsAction canShowCallback, std::string_view position) {
    const bool due = m_LastFullAdsTime < 0.0f || RealTimeNow() - m_LastFullAdsTime >= timeCondition;
    if (!IsFullAdsBlocked() && due) {
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), {}, position);
        return true;
    }
    Run(closeCallback);
    return false;
}

// closeCallback is the success path and skipCallback the one for a failed or skipped ad. A false
// return means no ad was loaded: the player gets the notice and neither callback runs.
bool ServicesAds::ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback,
                                bool isResetInterCD) {
    // In these cases the caller gets the success path without an ad, and no event is pushed or
    // counted.
    if (Application::IsDevelopment() || m_Context.Config().IsNoAds || m_ServiceData.isNoAdsReward) {
        Run(closeCallback);
        return true;
    }
    if (!IsRewardLoaded()) {
        ShowAdsNotReady();
        return false;
    }
    Log::Info("Show reward ads");
    if (m_Ads && m_Ads->IsLoaded(AdsEnum::REWARD)) {
        // Raised before Show, so a result delivered inside that call already finds this ad
        // counted.
        ++m_RewardInFlight;
        m_Ads->Show(AdsEnum::REWARD,
                    [watcher = m_Lifetime.Watch(), this, isResetInterCD,
                     closeCallback = std::move(closeCallback),
                     skipCallback = std::move(skipCallback)](const AdsEventArgs& result) {
                        if (!watcher.Alive()) return;
                        OnShowRewardResult(result, isResetInterCD, closeCallback, skipCallback);
                    });
        return true;
    }
    // The ad went between the two checks.
    if (m_ServiceData.isInterFallbackForReward) {
        ShowFullAds({}, std::move(closeCallback), std::move(skipCallback), {});
    } else {
        Run(skipCallback);
    }
    return true;
}

void ServicesAds::OnShowRewardResult(const AdsEventArgs& result, bool isResetInterCD,
                                     const AdsAction& closeCallback,
                                     const AdsAction& skipCallback) {
    // Every outcome ends the flight, so this comes before the early returns; the check keeps the
    // counter from going below zero.
    if (m_RewardInFlight > 0) --m_RewardInFlight;
    if (!result.isSuccess) {
        Run(skipCallback);
        return;
    }
    if (result.isSkip) {
        // Closed before the reward: not a view, so neither a "shown" record nor a new
        // interstitial cooldown.
        m_Analytics.PushEvent(SKIP_REWARD_AD, {}, 1.0f, {});
        Run(skipCallback);
        return;
    }
    // Lets a watched rewarded ad also delay the next timed interstitial, if the caller asked for
    // it.
    if (isResetInterCD) m_LastFullAdsTime = RealTimeNow();
    m_Analytics.PushEvent(SHOW_REWARD_AD, {}, 1.0f, {});
    PushCountEvent(SHOW_REWARD_AD, "reward_", 2);
    Run(closeCallback);
}

// Pushes a numbered event at regular counts up to 99. In that range GetMilestone gives 10, so
// divisor 1 yields inter_10, inter_20 and so on, and divisor 2 yields reward_5, reward_10,
// reward_15.
void ServicesAds::PushCountEvent(std::string_view shownEvent, std::string_view prefix,
                                 int divisor) {
    // The push of the shown event has already counted this ad.
    const int count = m_Analytics.GetEventCount(shownEvent);
    // Zero would pass the modulo test below, since 0 % step is 0, so it is ruled out here together
    // with counts above 99.
    if (count < 1 || count > 99) return;
    const int step = GetMilestone(count) / divisor;
    if (step > 0 && count % step == 0) {
        m_Analytics.PushEvent(std::string(prefix) + std::to_string(count), {}, 1.0f, {});
    }
}

// Largest power of ten not above the number, but at least 10: 7 and 99 give 10, 250 gives 100,
// 1000 gives 1000. The quotient test stops the growth at 1,000,000,000 for the largest 32-bit int,
// so the product does not overflow.
int ServicesAds::GetMilestone(int number) {
    int milestone = 10;
    for (int i = 0; i < 9 && number / milestone > 9; ++i) milestone *= 10;
    return milestone;
}

void ServicesAds::ShowAdsNotReady() const {
    Log::Info("The ads is not ready");
    IToastNotify* toast = Pool::Has<IToastNotify>() ? Pool::Get<IToastNotify>() : nullptr;
    if (toast) toast->ShowAdsNotReady();
}

// Development builds answer with the flag set through SetIsRewardLoaded and do not ask the
// service.
bool ServicesAds::IsRewardLoaded() const {
    if (Application::IsDevelopment()) return m_IsRewardLoaded;
    return m_Ads && m_Ads->IsLoaded(AdsEnum::REWARD);
}

bool ServicesAds::IsConfigNoAds() const {
    const bool isNoAds = m_Context.Config().IsNoAds;
    // The configuration's ids are settings and stay out of the log.
    Log::Info(std::string("config:ServicesConfig IsNoAds=") + (isNoAds ? "true" : "false"));
    return isNoAds;
}

void ServicesAds::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    if (!m_Ads) return;
    // No-ads stops showing only; hiding still goes through, so a banner already on screen can be
    // removed after the switch is set.
    if (m_ServiceData.isNoAds && isActive) return;
    if (isActive) {
        m_Ads->Show(bannerType);
    } else {
        m_Ads->Hide(bannerType);
    }
}

void ServicesAds::ResetTimeShowFullAds() {
    m_LastFullAdsTime = RealTimeNow();
}

void ServicesAds::StartPreload() {
    if (m_IsAdsPreloading) return;
    // The flag is set only when the routine got a non-zero id, so a later call can try again after
    // a failed start.
    if (m_Host.StartRoutine(PreloadAds()) != 0) m_IsAdsPreloading = true;
}

Routine ServicesAds::PreloadAds() {
    while (true) {
        // Loads of a kind already loading or loaded change nothing: the loop only refills.
        if (m_Ads) {
            m_Ads->Load(AdsEnum::REWARD);
            // Read on every pass, so a no-ads switch set during the run ends interstitial loading
            // at the next pass, while rewarded ads keep loading.
            if (!m_ServiceData.isNoAds) m_Ads->Load(AdsEnum::INTERSTITIAL);
        }
        co_await WaitRealSeconds{PRELOAD_SECONDS};
    }
}

void ServicesAds::AfterPushEvent(std::string_view eventName) {
    const bool full = eventName == SHOW_FULL_AD;
    const bool reward = eventName == SHOW_REWARD_AD;
    // Milestone events pushed from here have other names and stop at this line, which keeps the
    // pushes from recursing without end.
    if (!full && !reward) return;
    const int c1 = m_Analytics.GetEventCount(SHOW_FULL_AD);
    const int c2 = m_Analytics.GetEventCount(SHOW_REWARD_AD);
    PushEventMilestoneAd(full ? RevAdType::INTER : RevAdType::REWARD, full ? c1 : c2);
    PushEventMilestoneAd(RevAdType::INTER_N_REWARD, c1 + c2);
    const SdkClients& clients = m_Context.clients;
    // Every tenth ad of both kinds together, for example 6 interstitials and 4 rewarded. The
    // client is checked here because ReportRevenueToFacebook uses it without a check.
    if ((c1 + c2) % 10 == 0 && clients.social && clients.social->IsInitialized()) {
        ReportRevenueToFacebook();
    }
}

void ServicesAds::ReportRevenueToFacebook() {
    ServiceData& data = m_ServiceData;
    // A value left in the old preference replaces the one in the record once; after the deletion
    // the record alone carries the mark.
    if (PlayerPrefs::IsBound() && PlayerPrefs::Store().HasKey(LAST_TOTAL_REV)) {
        data.lastRevFBPurchase = PlayerPrefs::Store().GetFloat(LAST_TOTAL_REV, 0.0f);
        PlayerPrefs::Store().DeleteKey(LAST_TOTAL_REV);
    }
    // Only the growth since the last report is sent: a total of 1.50 after a mark of 1.20 logs
    // 0.30. Moving the mark to the total afterwards keeps the same revenue from being sent twice.
    const float value = data.revTotalAd - data.lastRevFBPurchase;
    Log::Info("Facebook revenue report: " + NumberText::Format(value) +
              " last total: " + NumberText::Format(data.lastRevFBPurchase));
    m_Context.clients.social->LogPurchase(value, "USD");
    data.lastRevFBPurchase = data.revTotalAd;
    Log::Info("Facebook revenue total now: " + NumberText::Format(data.lastRevFBPurchase));
}

// For each configured milestone that divides the count, pushes the revenue its bucket gained since
// that milestone last fired. Milestone 5 at count 10, with 0.30 in the bucket and a mark of 0.12,
// sends 0.18 and moves its mark to 0.30.
void ServicesAds::PushEventMilestoneAd(RevAdType adType, int count) {
    if (count <= 0) return;
    auto lists = m_DictListMilestoneAd.find(adType);
    if (lists == m_DictListMilestoneAd.end()) return;
    ServiceData& data = m_ServiceData;
    std::string_view prefix;
    float bucket = 0.0f;
    std::map<int32_t, float>* marks = nullptr;
    switch (adType) {
        case RevAdType::INTER:
            prefix = "rev_inter_", bucket = data.revInterAd, marks = &data.dictMilestoneInter;
            break;
        case RevAdType::REWARD:
            prefix = "rev_reward_", bucket = data.revRewardAd, marks = &data.dictMilestoneReward;
            break;
        case RevAdType::INTER_N_REWARD:
            prefix = "rev_inter_n_reward_", bucket = data.revInterNReward,
            marks = &data.dictMilestoneRewardNInter;
            break;
        case RevAdType::BANNER:
            prefix = "rev_banner_", bucket = data.revBannerAd, marks = &data.dictMilestoneBanner;
            break;
    }
    // A copy: a push may run follow-ups that read the lists.
    const std::vector<int> milestones = lists->second;
    for (int milestone : milestones) {
        // A milestone of 0 (or a negative one) never fires.
        if (milestone <= 0 || count % milestone != 0) continue;
        const std::string name = std::string(prefix) + std::to_string(milestone);
        // Each milestone keeps its own mark, starting at 0, so the first firing carries the whole
        // bucket.
        const float lastRev = marks->try_emplace(milestone, 0.0f).first->second;
        const float valueToSum = bucket - lastRev;
        Log::Info(name + " valueToSum:" + NumberText::Format(valueToSum));
        Log::Info(name + " lastRev:" + NumberText::Format(lastRev));
        m_Analytics.PushEvent(name, {}, valueToSum, {});
        (*marks)[milestone] = bucket;
    }
}

// Converts output pixels to canvas units. With a cut-out of 100, a banner of 150 and scale 3, a
// tall screen gets 1.2 * 250 / 3 = 100. Without a service only the cut-out counts, and a scale of
// zero or less is taken as 1 to avoid dividing by it.
float ServicesAds::GetBannerHeight(const Canvas& canvasScaler) const {
    const float bannerPixels = m_Ads ? m_Ads->GetBannerHeight() : 0.0f;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The width test guards the division; 1080 x 2400 gives 2.22 and is tall, 1080 x 1920 gives
    // 1.78 and is not.
    bool tall = width > 0.0f && height / width > 2.0f;
    const std::string model = DeviceFacts::Model();
    for (std::string_view flat : FLAT_BANNER_MODELS) tall = tall && model != flat;
    const float factor = tall ? 1.2f : 1.0f;
    const float scale = canvasScaler.ScaleFactor();
    // The bottom cut-out and the banner are both output pixels: both go over the scale.
    const float safeBottom = Screen::SafeInsets().bottom;
    return factor * (safeBottom + bannerPixels) / (scale > 0.0f ? scale : 1.0f);
}

void ServicesAds::ShowWhiteBanner(const Template& whiteBanner, SceneObject* parent) {
    SceneObject* banner = m_Host.GetScene().Instantiate(whiteBanner, parent);
    if (!banner) return;
    auto* element = banner->GetComponentInChildren<BannerAds>(true);
    const Canvas* canvas = element ? element->RootCanvas() : nullptr;
    // Without a banner element or a root canvas there is no scale to work with, so the new object
    // keeps the size of its template.
    if (element && canvas) element->SetBannerHeight(GetBannerHeight(*canvas));
}

}  // namespace vyr
