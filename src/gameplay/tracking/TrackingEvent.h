#pragma once

// The analytics records of the game, one small class per event, in `vyr::tracking`. Each one
// spells its event name and parameter names, so call sites only choose the record and give
// the values it cannot read itself:
//
//     Services<IGameAnalytics>()->PushEvent(tracking::GameOver(isWin));
//     Services<IGameAnalytics>()->PushEvent(tracking::ClickBtn(tracking::ButtonName::Home));
//
// Records read the level, the times and the play field's numbers from the registered objects
// at the push (see `tracking::Game`).

#include "gameplay/tracking/ButtonEvents.h"
#include "gameplay/tracking/Game.h"
#include "gameplay/tracking/HelperEvents.h"
#include "gameplay/tracking/LevelEvents.h"
#include "gameplay/tracking/PositionEvents.h"
