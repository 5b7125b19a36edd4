/*
 * Supplies the button text and the parameters of the click records, each GetParams starting from
 * Level's set so that "level" is sent along with its own values.
 */
#include "gameplay/tracking/ButtonEvents.h"

#include "persistence/PlayerSecret.h"

namespace vyr::tracking {

std::string_view ButtonNameText(ButtonName button) {
    switch (button) {
        case ButtonName::Home:
            return "home";
        case ButtonName::Retry:
            return "retry";
        case ButtonName::Continue:
            return "continue";
        case ButtonName::Next:
            return "next";
        case ButtonName::DailyChallenge:
            return "daily_challenge";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new button lacks a case.
    return "unknown";
}

AnalyticParams ClickBtn::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("btn_name", std::string(ButtonNameText(m_Button)));
    return params;
}

AnalyticParams ClickBtnDailyReward::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("btn_name", "daily_reward");
    // The first day, index 0, is reported as 1.
    params.Set("day_count", static_cast<int32_t>(m_DayIndex + 1));
    return params;
}

AnalyticParams ClickClaimBasket::GetParams() const {
    AnalyticParams params = Level::GetParams();
    const PlayerSecret* player = DataPlayer();
    // Read when the parameters are built; without a player record the level counts as 1.
    params.Set("level_basket",
               static_cast<int32_t>(player ? player->currentLevelProgressReward : 1));
    return params;
}

}  // namespace vyr::tracking
