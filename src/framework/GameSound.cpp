/*
 * Forwards each cue to the player registered in `Pool`, asking `Has` first because `Get` logs an
 * error when nothing is registered.
 */
#include "framework/GameSound.h"

#include "framework/Pool.h"

namespace vyr {

void PlaySound(SoundCue cue, int step) {
    if (!Pool::Has<IGameSound>()) return;
    if (IGameSound* player = Pool::Get<IGameSound>()) player->Play(cue, step);
}

}  // namespace vyr
