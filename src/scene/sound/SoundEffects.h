#pragma once

#include "platform/audio/AudioClip.h"

namespace vyr::sound_effects {

// The recipes of the game's short sounds. Each clip is normalised to its own peak so that the
// mix keeps them in proportion: pops and chimes in front, clicks and ticks behind.

/// A soft "tuck" of a fruit let go.
AudioClip Drop();
/// A bubbly pop on a note of the pentatonic scale; `step` 0 is the lowest.
AudioClip MergePop(int step);
/// A glassy two-note chime, higher for a longer chain (`step` 0 for a chain of two).
AudioClip ComboChime(int step);
/// A bright rising arpeggio settling on a chord, for a fruit made the first time.
AudioClip NewFruitFanfare();
/// A short wooden click.
AudioClip ButtonClick();
/// A woodblock tick.
AudioClip CountdownTick();
/// A gentle falling phrase over a soft minor chord.
AudioClip GameOver();
/// A coin's bright "ting".
AudioClip RewardTing();

/// The scale the pops and chimes are drawn from: C major pentatonic from middle C (MIDI 60).
float PentatonicNote(int degree);

}  // namespace vyr::sound_effects
