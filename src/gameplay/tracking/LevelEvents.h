#pragma once

#include "gameplay/tracking/Game.h"

namespace vyr::tracking {

/// "play_level": every start of a level that is not a restart.
class PlayLevel : public Level {
public:
    std::string Name() const override { return "play_level"; }
};

/// "play_level_first_time": the first start of a level not started before.
class PlayLevelFirstTime : public Level {
public:
    std::string Name() const override { return "play_level_first_time"; }
};

/// "play_level_detail": the level-lose popup was shown; adds "time".
class PlayLevelDetail : public Level {
public:
    std::string Name() const override { return "play_level_detail"; }
    AnalyticParams GetParams() const override;
};

/// "game_over": the end of a game, won or lost; adds "result" (the game was won).
class GameOver : public ResultLevel {
public:
    explicit GameOver(bool isWin) : m_IsWin(isWin) {}
    std::string Name() const override { return "game_over"; }
    AnalyticParams GetParams() const override;

private:
    bool m_IsWin;
};

/// "click_close_level": the level-up popup was closed; the play field's numbers and box.
class ClickCloseLevelUp : public Level {
public:
    std::string Name() const override { return "click_close_level"; }
    AnalyticParams GetParams() const override;
};

/// "reward_ads_continue": continue with an ad on the lose screen.
class ClickAdsContinue : public Level {
public:
    std::string Name() const override { return "reward_ads_continue"; }
    AnalyticParams GetParams() const override;
};

/// "click_no_thanks": the continue offer was declined on the lose screen.
class ClickNoThanksLose : public Level {
public:
    std::string Name() const override { return "click_no_thanks"; }
    AnalyticParams GetParams() const override;
};

/// "click_close_fruit": the new-fruit popup was declined; "level_fruit" is the new fruit's
/// level, given by the caller.
class ClickButtonCloseFruit : public Level {
public:
    explicit ClickButtonCloseFruit(int levelFruit) : m_LevelFruit(levelFruit) {}
    std::string Name() const override { return "click_close_fruit"; }
    AnalyticParams GetParams() const override;

private:
    int m_LevelFruit;
};

}  // namespace vyr::tracking
