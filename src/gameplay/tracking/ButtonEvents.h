#pragma once

#include "gameplay/tracking/Game.h"

namespace vyr::tracking {

/// The buttons reported by `ClickBtn`.
enum class ButtonName {
    Home = 0,            ///< "home": in-game settings
    Retry = 1,           ///< "retry": in-game settings
    Continue = 2,        ///< "continue": in-game settings
    Next = 3,            ///< "next": lose popup
    DailyChallenge = 4,  ///< "daily_challenge": home screen
};

/// The text reported for a button.
std::string_view ButtonNameText(ButtonName button);

/// "click_btn_retry": retry on the lose screen.
class ClickBtnRetry : public Level {
public:
    std::string Name() const override { return "click_btn_retry"; }
};

/// "click_btn_next": next on the win screen.
class ClickBtnNext : public Level {
public:
    std::string Name() const override { return "click_btn_next"; }
};

/// "click_btn" with "btn_name".
class ClickBtn : public Level {
public:
    explicit ClickBtn(ButtonName button) : m_Button(button) {}
    std::string Name() const override { return "click_btn"; }
    AnalyticParams GetParams() const override;

private:
    ButtonName m_Button;
};

/// "click_btn" with "btn_name" "daily_reward" and "day_count" (the claimed day index + 1).
class ClickBtnDailyReward : public Level {
public:
    /// `dayIndex`: the claimed day, counted from 0.
    explicit ClickBtnDailyReward(int dayIndex) : m_DayIndex(dayIndex) {}
    std::string Name() const override { return "click_btn"; }
    AnalyticParams GetParams() const override;

private:
    int m_DayIndex;
};

/// "click_claim_basket": the progress basket was collected; "level" and "level_basket" (the
/// player's progress-reward level).
class ClickClaimBasket : public Level {
public:
    std::string Name() const override { return "click_claim_basket"; }
    AnalyticParams GetParams() const override;
};

/// "reward_ad_basket": the basket was doubled with an ad; parameters as `ClickClaimBasket`.
class ClickClaimRewardAdsBasket : public ClickClaimBasket {
public:
    std::string Name() const override { return "reward_ad_basket"; }
};

/// "open_cheat": the developer panel was opened. No parameters, not even "level".
class OpenCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "open_cheat"; }
};

/// "unlock_cheat": the developer panel was unlocked. No parameters.
class UnlockCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "unlock_cheat"; }
};

}  // namespace vyr::tracking
