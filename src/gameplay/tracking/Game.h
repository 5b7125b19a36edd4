#pragma once

#include <string>

#include "gameplay/tracking/IPlayFieldTracking.h"
#include "services/AnalyticEvent.h"

namespace vyr {
class Game;
class GameConfig;
class PlayerSecret;
}  // namespace vyr

namespace vyr::tracking {

/// Base of the game's analytics records: reaches the live game objects it reports on. Each
/// accessor returns the field when a test set it, else the object registered in `Pool` (null
/// when none is). Records are built at the push:
/// `Services<IGameAnalytics>()->PushEvent(tracking::PlayLevel{})`.
class Game : public AnalyticEvent {
public:
    std::string Name() const override { return "GAME"; }

    ::vyr::Game* m_DataGame = nullptr;
    PlayerSecret* m_DataPlayer = nullptr;
    const IPlayFieldTracking* m_DataGamePlay = nullptr;
    GameConfig* m_DataConfig = nullptr;

    /// The `Game` flags record.
    ::vyr::Game* DataGame() const;
    /// The player record.
    PlayerSecret* DataPlayer() const;
    /// The running play field.
    const IPlayFieldTracking* DataGamePlay() const;
    /// The game configuration.
    GameConfig* DataConfig() const;

protected:
    /// Play-field numbers, 0 (and box "b00") when no play field is registered.
    int DropCount() const;
    int PointCount() const;
    int MergeCount() const;
    int HighestLevelFruit() const;
    int FrozenCount() const;
    std::string BoxId() const;
    /// `Game::TimeFinishLevel`, 0 without the record.
    int TimeFinishLevel() const;
};

/// A record about the level being played: carries "level" (`PlayerSecret::levelTracking`, the
/// 1-based level).
class Level : public Game {
public:
    std::string Name() const override { return "LEVEL"; }
    AnalyticParams GetParams() const override;
};

/// The end of a level: "level", "time" (whole seconds from the level's start to its end) and
/// "session_count" (game sessions since this level was first started).
class ResultLevel : public Level {
public:
    std::string Name() const override { return "RESULT_LEVEL"; }
    AnalyticParams GetParams() const override;
};

}  // namespace vyr::tracking
