/*
 * Gathers the values that analytics records report from the live game objects. Each accessor
 * prefers the pointer set on the record and otherwise asks Pool again on each call, so nothing
 * found there is kept. The number helpers turn a missing object into a default, and the GetParams
 * overrides build on their base class's set, adding to it level by level.
 */
#include "gameplay/tracking/Game.h"

#include "config/GameConfig.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"

namespace vyr::tracking {

::vyr::Game* Game::DataGame() const {
    // The leading :: is needed because plain Game names the record class inside this namespace.
    return m_DataGame ? m_DataGame : Pool::Get<::vyr::Game>();
}

PlayerSecret* Game::DataPlayer() const {
    return m_DataPlayer ? m_DataPlayer : Pool::Get<PlayerSecret>();
}

const IPlayFieldTracking* Game::DataGamePlay() const {
    return m_DataGamePlay ? m_DataGamePlay : Pool::Get<IPlayFieldTracking>();
}

GameConfig* Game::DataConfig() const {
    return m_DataConfig ? m_DataConfig : Pool::Get<GameConfig>();
}

int Game::DropCount() const {
    const IPlayFieldTracking* field = DataGamePlay();
    return field ? field->DropCount() : 0;
}

int Game::PointCount() const {
    const IPlayFieldTracking* field = DataGamePlay();
    return field ? field->PointCount() : 0;
}

int Game::MergeCount() const {
    const IPlayFieldTracking* field = DataGamePlay();
    return field ? field->MergeCount() : 0;
}

int Game::HighestLevelFruit() const {
    const IPlayFieldTracking* field = DataGamePlay();
    return field ? field->HighestLevelFruit() : 0;
}

int Game::FrozenCount() const {
    const IPlayFieldTracking* field = DataGamePlay();
    return field ? field->FrozenCount() : 0;
}

std::string Game::BoxId() const {
    const IPlayFieldTracking* field = DataGamePlay();
    // The fallback is a real box name, so a record without a play field reads like one from "b00".
    return field ? field->BoxId() : std::string("b00");
}

int Game::TimeFinishLevel() const {
    const ::vyr::Game* game = DataGame();
    return game ? game->TimeFinishLevel() : 0;
}

AnalyticParams Level::GetParams() const {
    AnalyticParams params = Game::GetParams();
    const PlayerSecret* player = DataPlayer();
    // Levels count from 1, so the fallback is 1 and not 0.
    params.Set("level", static_cast<int32_t>(player ? player->levelTracking : 1));
    return params;
}

AnalyticParams ResultLevel::GetParams() const {
    AnalyticParams params = Level::GetParams();
    const PlayerSecret* player = DataPlayer();
    // Without the Game record the time is 0, while the session count falls back to 1 without a
    // player.
    params.Set("time", static_cast<int32_t>(TimeFinishLevel()));
    params.Set("session_count", static_cast<int32_t>(player ? player->LevelSessionCount() : 1));
    return params;
}

}  // namespace vyr::tracking
