#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/AdsEnum.h"
#include "services/AnalyticParams.h"
#include "services/RevMilestone.h"
#include "services/TimeCheckType.h"

namespace vyr {

class AdjustAnalyticEventConfig;

/// The services' bookkeeping, stored as one JSON object under "ServiceData" in the encrypted
/// store (member names are the field names below; `dictCustomParams` and `m_PushEventAction`
/// live at run time only). Revenue sums are US dollars since install. One live record per run,
/// registered in `Pool`. Main thread only.
class ServiceData {
public:
    /// Extra parameters for one event, asked for at every push of it.
    using ParamProvider = std::function<AnalyticParams()>;
    /// The hub's push: name, value, parameters.
    using PushEventAction = std::function<void(std::string_view, float, AnalyticParams)>;

    bool isNoAds = false;
    bool isNoAdsReward = false;
    bool isInterFallbackForReward = false;
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;
    /// Run-time only; filled by `SetDictEventParam`.
    std::unique_ptr<std::map<std::string, ParamProvider, std::less<>>> dictCustomParams;
    /// Run-time only; the hub's push, bound at binding.
    PushEventAction m_PushEventAction;
    float revTotalAd = 0.0f;
    float revInterAd = 0.0f;
    std::map<int32_t, float> dictMilestoneInter;
    float revRewardAd = 0.0f;
    std::map<int32_t, float> dictMilestoneReward;
    float revBannerAd = 0.0f;
    std::map<int32_t, float> dictMilestoneBanner;
    float revInterNReward = 0.0f;
    std::map<int32_t, float> dictMilestoneRewardNInter;
    float lastRevFBPurchase = 0.0f;
    /// Cent milestone step -> `revTotalAd` when it last fired.
    std::map<float, float> dictMilestoneCentRev;
    /// Rebuilt at every start from the event configuration (else `m_ListSetup`).
    std::vector<RevMilestone> ListRevMilestones;
    std::vector<RevMilestone> m_ListSetup = DefaultMilestones();

    ServiceData() = default;
    ServiceData(const ServiceData& other);
    ServiceData& operator=(const ServiceData& other);
    ServiceData(ServiceData&&) noexcept = default;
    ServiceData& operator=(ServiceData&&) noexcept = default;

    /// Keeps the push callback and rebuilds the cent milestones from `config` (null: the five
    /// defaults of `m_ListSetup`), each moved past the revenue at its last firing.
    void Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction);
    /// Sets the extra-parameter provider of one event; a null provider is ignored.
    void SetDictEventParam(std::string_view eventName, ParamProvider provider);
    /// The provider of that event, or null.
    const ParamProvider* FindEventParam(std::string_view eventName) const;
    /// The cent milestones of the configuration (or the defaults), thresholds set.
    void InitRevMilestone(const AdjustAnalyticEventConfig* config);

    /// Books one impression's revenue (US dollars) under its kind (banner kinds, interstitial,
    /// rewarded) and the total, then fires every cent milestone the total has reached (each at
    /// most once, with all revenue since it last fired). Main thread only.
    void OnAdRevenue(AdsEnum kind, float revenue);
    /// The revenue since a cent milestone last fired: logs and returns `revTotalAd` - lastRev.
    float RaiseRev(const RevMilestone& milestone, float lastRev) const;

    /// 1, 5, 10, 50 and 100 cents.
    static std::vector<RevMilestone> DefaultMilestones();
};

void to_json(nlohmann::ordered_json& json, const ServiceData& data);
/// Members absent keep their creation values; a member of the wrong kind throws.
void from_json(const nlohmann::ordered_json& json, ServiceData& data);

}  // namespace vyr
