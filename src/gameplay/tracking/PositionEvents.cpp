/*
 * Turns ad places into the "position" text of the two ad events. SRApostition maps an enum value
 * to its text only when the parameters are built, while SFApostition stores finished text that its
 * factories put together, sharing Mode for the part that depends on the game mode.
 */
#include "gameplay/tracking/PositionEvents.h"

namespace vyr::tracking {

std::string_view SraPositionText(SraPosition position) {
    switch (position) {
        case SraPosition::ContinueGame:
            return "continue_game";
        case SraPosition::DailyReward:
            return "daily_reward";
        case SraPosition::DailyChallenge:
            return "daily_challenge";
    }
    // Reached only by a number cast to the enum without an enumerator, such as 3.
    return "unknown";
}

AnalyticParams SRApostition::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("position", std::string(SraPositionText(m_Position)));
    return params;
}

std::string SFApostition::Mode(bool isDailyChallenge) {
    return isDailyChallenge ? "daily_challenge" : "survival";
}

SFApostition SFApostition::AlbumBackHome() {
    return SFApostition("album_back_home");
}

SFApostition SFApostition::DailyChallengeWinReward() {
    return SFApostition("daily_challenge_win_reward");
}

SFApostition SFApostition::LevelLose(bool isDailyChallenge) {
    // A lost challenge gives "daily_challenge_level_lose", any other lost game
    // "survival_level_lose".
    return SFApostition(Mode(isDailyChallenge) + "_level_lose");
}

SFApostition SFApostition::HomeFromSetting(bool isDailyChallenge) {
    return SFApostition("home_from_" + Mode(isDailyChallenge) + "_setting_InGame");
}

SFApostition SFApostition::RetryFromSetting(bool isDailyChallenge) {
    return SFApostition("retry_" + Mode(isDailyChallenge) + "_setting_InGame");
}

AnalyticParams SFApostition::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("position", m_Position);
    return params;
}

}  // namespace vyr::tracking
