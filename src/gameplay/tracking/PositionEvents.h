#pragma once

#include "gameplay/tracking/Game.h"

namespace vyr::tracking {

/// Where a rewarded ad granted its reward.
enum class SraPosition {
    ContinueGame = 0,    ///< "continue_game"
    DailyReward = 1,     ///< "daily_reward"
    DailyChallenge = 2,  ///< "daily_challenge"
};

std::string_view SraPositionText(SraPosition position);

/// "sra_position": a rewarded ad granted its reward at that place; "position".
class SRApostition : public Level {
public:
    explicit SRApostition(SraPosition position) : m_Position(position) {}
    std::string Name() const override { return "sra_position"; }
    AnalyticParams GetParams() const override;

private:
    SraPosition m_Position;
};

/// "sfa_position": an interstitial request at that place finished; "position". Built through
/// the factories, which spell the place names; `isDailyChallenge` picks "daily_challenge" or
/// "survival" for the mode part.
class SFApostition : public Level {
public:
    /// "album_back_home".
    static SFApostition AlbumBackHome();
    /// "daily_challenge_win_reward".
    static SFApostition DailyChallengeWinReward();
    /// mode + "_level_lose".
    static SFApostition LevelLose(bool isDailyChallenge);
    /// "home_from_" + mode + "_setting_InGame".
    static SFApostition HomeFromSetting(bool isDailyChallenge);
    /// "retry_" + mode + "_setting_InGame".
    static SFApostition RetryFromSetting(bool isDailyChallenge);

    std::string Name() const override { return "sfa_position"; }
    AnalyticParams GetParams() const override;
    const std::string& Position() const { return m_Position; }

private:
    explicit SFApostition(std::string position) : m_Position(std::move(position)) {}
    static std::string Mode(bool isDailyChallenge);

    std::string m_Position;
};

}  // namespace vyr::tracking
