/*
 * Books each accepted ad revenue report: it is added to the running total and to the sums of its
 * ad kind, then every milestone that IsEnoughRev accepts for the new total is handed to the push
 * action.
 */
#include <cmath>

#include "persistence/NumberText.h"
#include "platform/core/Log.h"
#include "services/ServiceData.h"

namespace vyr {

void ServiceData::OnAdRevenue(AdsEnum kind, float revenue) {
    // A broken report must not poison the sums that every later event carries.
    if (!std::isfinite(revenue) || revenue < 0.0f) {
        Log::Warning("Ad revenue report ignored: not a finite amount of at least 0");
        return;
    }
    revTotalAd += revenue;
    switch (kind) {
        case AdsEnum::BANNER_TOP:
        case AdsEnum::BANNER_BOTTOM:
            revBannerAd += revenue;
            Log::Info("Rev Banner:" + NumberText::Format(revBannerAd));
            break;
        case AdsEnum::INTERSTITIAL:
            revInterAd += revenue;
            revInterNReward += revenue;
            Log::Info("Rev Inter:" + NumberText::Format(revInterAd));
            Log::Info("Rev Reward & Inter:" + NumberText::Format(revInterNReward));
            break;
        case AdsEnum::REWARD:
            revRewardAd += revenue;
            revInterNReward += revenue;
            Log::Info("Rev Reward:" + NumberText::Format(revRewardAd));
            Log::Info("Rev Reward & Inter:" + NumberText::Format(revInterNReward));
            break;
    }
    Log::Info("Total Rev:" + NumberText::Format(revTotalAd));
    for (RevMilestone& milestone : ListRevMilestones) {
        if (!milestone.IsEnoughRev(revTotalAd)) continue;
        // Milestones are tracked by step: lastRev is the total at the time that step last
        // qualified. With lastRev 0.50 and a total of 0.75, the event carries 0.25 and 0.75
        // becomes the new baseline.
        float& lastRev = dictMilestoneCentRev[milestone.step];
        const float valueToSum = RaiseRev(milestone, lastRev);
        // Written before the push, so a revenue report made from inside the push action would
        // count only its own amount.
        lastRev = revTotalAd;
        if (m_PushEventAction) m_PushEventAction(milestone.eventName, valueToSum, {});
    }
}

float ServiceData::RaiseRev(const RevMilestone& milestone, float lastRev) const {
    const float valueToSum = revTotalAd - lastRev;
    Log::Info(milestone.eventName + " lastRev: " + NumberText::Format(lastRev));
    Log::Info(milestone.eventName + " valueToSum: " + NumberText::Format(valueToSum));
    return valueToSum;
}

}  // namespace vyr
