/*
 * Shows full-screen and rewarded ads, keeps them loaded, and sizes the white banner. A show
 * request passes its gates, goes to the ads service with a callback, and ends in a result handler
 * that pushes an analytics event. That push comes back through AfterPushEvent, which fires the
 * revenue milestones and, at each tenth ad, the Facebook report. lastFullAdsTime links the paths:
 * it is negative until first set, and timed requests measure their wait from it.
 */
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
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "services/BannerAds.h"
#include "services/DeviceFacts.h"
#include "services/IToastNotify.h"
#include "services/ServicesController.h"

namespace vyr {

namespace {

// Event counts are kept under these names and AfterPushEvent compares against them, so a changed
// name starts a new count from zero.
constexpr std::string_view SHOW_FULL_AD = "show_full_ad";
constexpr std::string_view SHOW_REWARD_AD = "show_reward_ad";
constexpr float PRELOAD_SECONDS = 3.0f;
// Devices whose tall screens need no extra room under the white banner.
constexpr std::string_view FLAT_BANNER_MODELS[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2"};

void Run(const ServicesController::AdsAction& action) {
    if (action) action();
}

}  // namespace

float ServicesController::RealTimeNow() const {
    return static_cast<float>(Time::RealtimeSinceStartup());
}

bool ServicesController::IsCanShowFullAds() {
    IAdsService* ads = Ads();
    return ads && ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

// A negative lastFullAdsTime means there is nothing to wait for. Otherwise, with the last ad at
// 100 s and a condition of 30, the answer is false at 125 s and can be true from 130 s. The no-ads
// flags and the first-level block are not looked at here.
bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    if (lastFullAdsTime < 0.0f) return IsCanShowFullAds();
    return RealTimeNow() - lastFullAdsTime >= timeCondition && IsCanShowFullAds();
}

// The first-level block needs both pooled objects; if either is absent, only the no-ads flags
// decide. ShowFullAdsWithTime asks this, while plain ShowFullAds checks the flags alone.
bool ServicesController::IsFullAdsBlocked() {
    const Game* game = Pool::Get<Game>();
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    const bool firstLevel = player && player->currentLevelSurvival <= 0;
    if (game && game->blockAdsFirstLevel && firstLevel) return true;
    return config->IsNoAds || GetServiceData().isNoAds;
}

void ServicesController::ShowFullAds(std::string_view position, AdsAction closeCallback) {
    ShowFullAds(std::move(closeCallback), {}, {}, position);
}

// On a normal result one of the can-show and cannot-show callbacks runs first, then the close
// callback. Under no-ads only the close callback runs, so the caller can carry on.
void ServicesController::ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback,
                                     AdsAction cantShowCallback, std::string_view position) {
    EnsureBound();
    if (config->IsNoAds || m_ServiceData->isNoAds) {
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
    // The answer can arrive after this controller is gone, so the watcher is checked before any
    // member is touched. The position is copied into a string because the caller's view may not
    // live that long.
    m_Ads->Show(
        AdsEnum::INTERSTITIAL,
        [watcher = m_Lifetime.Watch(), this, position = std::string(position),
         closeCallback = std::move(closeCallback), canShowCallback = std::move(canShowCallback),
         cantShowCallback = std::move(cantShowCallback)](const AdsEventArgs& result) {
            if (!watcher.Alive()) return;
            OnShowFullAdsResult(result, position, closeCallback, canShowCallback, cantShowCallback);
        });
}

void ServicesController::OnShowFullAdsResult(const AdsEventArgs& result, std::string_view position,
                                             const AdsAction& closeCallback,
                                             const AdsAction& canShowCallback,
                                             const AdsAction& cantShowCallback) {
    if (result.isSuccess) {
        // The push must come before PushCountEvent, which reads the count that this push raises. A
        // failed ad leaves both the count and lastFullAdsTime as they were, so it does not restart
        // the wait.
        PushEvent(SHOW_FULL_AD, position, 1.0f, {});
        lastFullAdsTime = RealTimeNow();
        PushCountEvent(SHOW_FULL_AD, "inter_", 1);
        Run(canShowCallback);
    } else {
        Run(cantShowCallback);
    }
    Run(closeCallback);
}

void ServicesController::ShowFullAdsWithTime(float timeCondition, std::string_view position,
                                             AdsAction closeCallback) {
    ShowFullAdsWithTime(timeCondition, std::move(closeCallback), {}, position);
}

// Returns true when the request was passed on, which does not mean that an ad appeared: the result
// is known only in the callbacks. When blocked or too early, the close callback runs at once and
// the answer is false.
bool ServicesController::ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                                             AdsAction canShowCallback, std::string_view position) {
    EnsureBound();
    const bool due = lastFullAdsTime < 0.0f || RealTimeNow() - lastFullAdsTime >= timeCondition;
    if (!IsFullAdsBlocked() && due) {
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), {}, position);
        return true;
    }
    Run(closeCallback);
    return false;
}

// False means no rewarded ad was ready: the player gets the not-ready notice and neither callback
// runs. True means the request was taken up, not that the ad was watched.
bool ServicesController::ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback,
                                       bool isResetInterCD) {
    EnsureBound();
    // The close callback stands for a completed ad, so development builds and reward-free players
    // get it at once. The flag here is isNoAdsReward; isNoAds alone does not skip rewarded ads.
    if (Application::IsDevelopment() || config->IsNoAds || m_ServiceData->isNoAdsReward) {
        Run(closeCallback);
        return true;
    }
    if (!IsRewardLoaded()) {
        ShowAdsNotReady();
        return false;
    }
    Log::Info("Show reward ads");
    if (m_Ads && m_Ads->IsLoaded(AdsEnum::REWARD)) {
        // Counted before Show, so that a result delivered inside the call already finds its ad in
        // the count.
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
    if (m_ServiceData->isInterFallbackForReward) {
        // The close callback goes into the can-show slot, so it runs only after an interstitial
        // reports success, not merely because one closed.
        ShowFullAds({}, std::move(closeCallback), std::move(skipCallback), {});
    } else {
        Run(skipCallback);
    }
    return true;
}

void ServicesController::OnShowRewardResult(const AdsEventArgs& result, bool isResetInterCD,
                                            const AdsAction& closeCallback,
                                            const AdsAction& skipCallback) {
    // Lowered on failure as well as success, and never below zero.
    if (m_RewardInFlight > 0) --m_RewardInFlight;
    if (!result.isSuccess) {
        Run(skipCallback);
        return;
    }
    // On request, a rewarded ad also restarts the wait for the next timed full-screen ad. This
    // happens even if the player skipped it.
    if (isResetInterCD) lastFullAdsTime = RealTimeNow();
    PushEvent(SHOW_REWARD_AD, 1.0f, {});
    PushCountEvent(SHOW_REWARD_AD, "reward_", 2);
    // A skipped ad is still counted as shown above, but it ends in the skip callback.
    Run(result.isSkip ? skipCallback : closeCallback);
}

// Pushes an extra event with the count in its name at regular steps up to 99. In that range
// GetMilestone gives 10, so divisor 1 yields inter_10, inter_20 and so on to inter_90, while
// divisor 2 yields reward_5, reward_10 and so on to reward_95.
void ServicesController::PushCountEvent(std::string_view shownEvent, std::string_view prefix,
                                        int divisor) {
    // The push of the shown event has already counted this ad.
    const int count = GetEventCount(shownEvent);
    if (count < 1 || count > 99) return;
    const int step = GetMilestone(count) / divisor;
    // A divisor above the milestone would make the step 0, and the check keeps that out of the
    // remainder.
    if (step > 0 && count % step == 0) PushEvent(std::string(prefix) + std::to_string(count));
}

// Finds the largest power of ten not above the number, with 10 as the floor: 57 gives 10, 100
// gives 100 and 2500 gives 1000. The largest int stops the loop at 1,000,000,000, before the
// product could overflow.
int ServicesController::GetMilestone(int number) {
    int milestone = 10;
    for (int i = 0; i < 9 && number / milestone > 9; ++i) milestone *= 10;
    return milestone;
}

void ServicesController::ShowAdsNotReady() {
    Log::Info("The ads is not ready");
    IToastNotify* toast = Pool::Has<IToastNotify>() ? Pool::Get<IToastNotify>() : nullptr;
    if (toast) toast->ShowAdsNotReady();
}

// Development builds answer from a field instead of asking the ads service.
bool ServicesController::IsRewardLoaded() {
    if (Application::IsDevelopment()) return m_IsRewardLoaded;
    IAdsService* ads = Ads();
    return ads && ads->IsLoaded(AdsEnum::REWARD);
}

bool ServicesController::IsConfigNoAds() {
    // The configuration's ids are settings and stay out of the log.
    Log::Info(std::string("config:ServicesConfig IsNoAds=") + (config->IsNoAds ? "true" : "false"));
    return config->IsNoAds;
}

// Full-screen requests and the preload loop read the flag afresh each time, so they follow the
// change by themselves. The bottom banner has to be switched here.
void ServicesController::ActiveNoAds(bool isActive) {
    GetServiceData().isNoAds = isActive;
    SaveData();
    SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

// This also replaces the negative start value, so even the first timed ad must then wait its full
// time.
void ServicesController::ResetTimeShowFullAds() {
    lastFullAdsTime = RealTimeNow();
}

void ServicesController::SetRevAllAd(float value) {
    GetServiceData().revTotalAd = value;
}

float ServicesController::GetRevAllAd() {
    return GetServiceData().revTotalAd;
}

void ServicesController::StartAdsPreload() {
    if (m_IsAdsPreloading) return;
    // The flag is set only for a non-zero routine id, so a start that yields 0 can be tried again.
    if (StartRoutine(PreloadAds()) != 0) m_IsAdsPreloading = true;
}

Routine ServicesController::PreloadAds() {
    while (true) {
        // Loads of a kind already loading or loaded change nothing: the loop only refills.
        if (m_Ads) {
            // Rewarded ads are loaded even for players with isNoAds, which holds back
            // interstitials only. Both the service and the flag are checked on each pass, so a
            // change takes effect at the next one.
            m_Ads->Load(AdsEnum::REWARD);
            if (!m_ServiceData->isNoAds) m_Ads->Load(AdsEnum::INTERSTITIAL);
        }
        co_await WaitRealSeconds{PRELOAD_SECONDS};
    }
}

// Milestone pushes come back here through PushEvent. Their names match neither ad event, so they
// return at once and the recursion ends.
void ServicesController::AfterPushEvent(std::string_view eventName) {
    const bool full = eventName == SHOW_FULL_AD;
    const bool reward = eventName == SHOW_REWARD_AD;
    if (!full && !reward) return;
    const int c1 = GetEventCount(SHOW_FULL_AD);
    const int c2 = GetEventCount(SHOW_REWARD_AD);
    PushEventMilestoneAd(full ? RevAdType::INTER : RevAdType::REWARD, full ? c1 : c2);
    PushEventMilestoneAd(RevAdType::INTER_N_REWARD, c1 + c2);
    // The counts already include the current ad: seven full-screen and three rewarded ads make 10
    // and trigger a report.
    if ((c1 + c2) % 10 == 0 && m_Clients.social && m_Clients.social->IsInitialized()) {
        ReportRevenueToFacebook();
    }
}

// Reports only the revenue gained since the last report: with a total of 1.50 and 1.20 already
// reported, it logs 0.30. The caller must have checked that the social client exists and is
// initialized.
void ServicesController::ReportRevenueToFacebook() {
    ServiceData& data = *m_ServiceData;
    // A value found in PlayerPrefs replaces the one in the service data once. Deleting the key
    // keeps it from overriding newer marks on later reports.
    if (PlayerPrefs::IsBound() && PlayerPrefs::Store().HasKey(LAST_TOTAL_REV)) {
        data.lastRevFBPurchase = PlayerPrefs::Store().GetFloat(LAST_TOTAL_REV, 0.0f);
        PlayerPrefs::Store().DeleteKey(LAST_TOTAL_REV);
    }
    const float value = data.revTotalAd - data.lastRevFBPurchase;
    Log::Info("Facebook revenue report: " + NumberText::Format(value) +
              " last total: " + NumberText::Format(data.lastRevFBPurchase));
    m_Clients.social->LogPurchase(value, "USD");
    data.lastRevFBPurchase = data.revTotalAd;
    Log::Info("Facebook revenue total now: " + NumberText::Format(data.lastRevFBPurchase));
}

// Each milestone repeats at every multiple and carries the revenue since it last fired. For
// milestone 5, a bucket of 0.40 at count 5 sends 0.40, and 0.90 at count 10 sends 0.50. Each ad
// type keeps its own marks per milestone, so milestones 5 and 10 do not use up each other's
// revenue.
void ServicesController::PushEventMilestoneAd(RevAdType adType, int count) {
    EnsureBound();
    if (count <= 0) return;
    auto lists = m_DictListMilestoneAd.find(adType);
    if (lists == m_DictListMilestoneAd.end()) return;
    ServiceData& data = *m_ServiceData;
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
        // A milestone firing for the first time starts from 0 and so reports the whole bucket.
        const float lastRev = marks->try_emplace(milestone, 0.0f).first->second;
        const float valueToSum = bucket - lastRev;
        Log::Info(name + " valueToSum:" + NumberText::Format(valueToSum));
        Log::Info(name + " lastRev:" + NumberText::Format(lastRev));
        PushEvent(name, valueToSum, {});
        (*marks)[milestone] = bucket;
    }
}

// Converts output pixels to canvas units, with a fifth more on tall screens outside the model
// list. An inset of 100 and a banner of 150 at scale 2.5 give 100, or 120 on a tall screen.
float ServicesController::GetBannerHeight(const Canvas& canvasScaler) {
    IAdsService* ads = Ads();
    const float bannerPixels = ads ? ads->GetBannerHeight() : 0.0f;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The ratio must exceed 2, so 1080 by 2160 is not tall but 1080 by 2340 is.
    bool tall = width > 0.0f && height / width > 2.0f;
    const std::string model = DeviceFacts::Model();
    for (std::string_view flat : FLAT_BANNER_MODELS) tall = tall && model != flat;
    const float factor = tall ? 1.2f : 1.0f;
    const float scale = canvasScaler.ScaleFactor();
    // The bottom cut-out and the banner are both output pixels: both go over the scale.
    const float safeBottom = Screen::SafeInsets().bottom;
    return factor * (safeBottom + bannerPixels) / (scale > 0.0f ? scale : 1.0f);
}

void ServicesController::ShowWhiteBanner() {
    if (!whiteBannerTemplate) return;
    SceneObject* parent = whiteBannerParent.Get();
    SceneObject* banner = Owner().GetScene().Instantiate(*whiteBannerTemplate, parent);
    if (!banner) return;
    // The height depends on the scale of the canvas the banner sits under, so it can be set only
    // once the instance exists.
    auto* element = banner->GetComponentInChildren<BannerAds>(true);
    const Canvas* canvas = element ? element->RootCanvas() : nullptr;
    if (element && canvas) element->SetBannerHeight(GetBannerHeight(*canvas));
}

}  // namespace vyr
