#pragma once

namespace vyr {

/// The moments of the game that have a sound.
enum class SoundCue {
    Drop,           ///< a fruit let go
    Merge,          ///< step: the type of the fruit made
    Combo,          ///< step: the length of the chain
    NewFruit,       ///< a fruit type made for the first time
    Button,         ///< any button clicked
    CountdownTick,  ///< a whole second of a countdown gone
    GameOver,
    Reward,  ///< a reward icon landing in its counter
};

/// Plays the cues (and the rumble that goes with some): the scene registers one in `Pool`.
class IGameSound {
public:
    virtual ~IGameSound() = default;
    virtual void Play(SoundCue cue, int step) = 0;
};

/// Plays a cue through the registered player; nothing without one (tests, the simulator).
void PlaySound(SoundCue cue, int step = 0);

}  // namespace vyr
