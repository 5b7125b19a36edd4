#pragma once

// The analytics records of the game, one small class per event, in `vyr::tracking`. Each one
// spells its event name and parameter names, so call sites only choose the record and give
// the values it cannot read itself:
//
//     Services()->PushEvent(tracking::GameOver(isWin));
//     Services()->PushEvent(tracking::ClickBtn(tracking::ButtonName::Home));
//
// Records read the level, the times and the play field's numbers from the registered objects
// at the push (see `tracking::Game`).

#include "services/tracking/ButtonEvents.h"
#include "services/tracking/Game.h"
#include "services/tracking/HelperEvents.h"
#include "services/tracking/LevelEvents.h"
#include "services/tracking/PositionEvents.h"
