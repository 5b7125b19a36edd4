#pragma once

#include <string_view>

#include "gameplay/tracking/Game.h"

namespace vyr::tracking {

/// "use_item": a helper was used; "item_type" is the helper type's name in lower case.
class UseHelper : public Level {
public:
    /// `helperTypeName`: the helper type's name as declared ("Clear", "Bomb", ...).
    explicit UseHelper(std::string_view helperTypeName);
    std::string Name() const override { return "use_item"; }
    AnalyticParams GetParams() const override;

private:
    std::string m_ItemType;
};

/// "use_ticket": a helper was bought with a ticket; "item_type" as `UseHelper`.
class AddHelperTicket : public UseHelper {
public:
    using UseHelper::UseHelper;
    std::string Name() const override { return "use_ticket"; }
};

/// "reward_ads_pop": the bomb helper was earned with an ad.
class RewardAdsBombHelper : public Level {
public:
    std::string Name() const override { return "reward_ads_pop"; }
};

/// "reward_ads_clear": the clear helper was earned with an ad.
class RewardAdsCLearHelper : public Level {
public:
    std::string Name() const override { return "reward_ads_clear"; }
};

/// "reward_ads_upgrade": the upgrade helper was earned with an ad.
class RewardAdsUpgradeHelper : public Level {
public:
    std::string Name() const override { return "reward_ads_upgrade"; }
};

/// "reward_ads_shake": the shake helper was earned with an ad.
class RewardAdsShakeHelper : public Level {
public:
    std::string Name() const override { return "reward_ads_shake"; }
};

/// "reward_claim_gift": extra claim with an ad in the lucky-gift or shop popup.
class ClickAdsLuckyGift : public Level {
public:
    std::string Name() const override { return "reward_claim_gift"; }
};

/// "btn_close_gift": the lucky-gift or shop popup was declined.
class ClickCloseAdsLuckyGift : public Level {
public:
    std::string Name() const override { return "btn_close_gift"; }
};

/// "reward_ads_rapid": the rapid boost was taken with an ad.
class ClickRewardAdsRapidStart : public Level {
public:
    std::string Name() const override { return "reward_ads_rapid"; }
};

/// "click_btn_no_thanks_rap": the rapid boost was declined.
class ClickNoThanksRapidStart : public Level {
public:
    std::string Name() const override { return "click_btn_no_thanks_rap"; }
};

}  // namespace vyr::tracking
