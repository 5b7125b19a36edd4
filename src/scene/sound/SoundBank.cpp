/*
 * Turns the sound recipes into a fixed set of shared, read-only clips and picks one for each cue.
 * Build makes them one after another and checks the stop flag before each effect, so a recipe
 * already begun runs to its end. Clip only looks up and hands out shared ownership, so a clip
 * lives on while someone still holds it.
 */
#include "scene/sound/SoundBank.h"

#include <algorithm>

#include "scene/sound/MusicLoop.h"
#include "scene/sound/SoundEffects.h"

namespace vyr {

namespace {

std::shared_ptr<const AudioClip> Share(AudioClip clip) {
    return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace

std::shared_ptr<const SoundBank> SoundBank::Build(bool withMusic, const std::atomic<bool>* stop) {
    // A stop asked for (the game quitting soon after its start) leaves every clip not yet made
    // empty: nobody will play them, and a quit must not wait for their synthesis.
    const auto make = [stop](auto synthesise) {
        if (stop && stop->load(std::memory_order_relaxed)) return Share(AudioClip{});
        return Share(synthesise());
    };
    auto bank = std::make_shared<SoundBank>();
    bank->m_Drop = make(sound_effects::Drop);
    for (int i = 0; i < MERGE_STEPS; ++i)
        bank->m_Merge[std::size_t(i)] = make([i] { return sound_effects::MergePop(i); });
    for (int i = 0; i < COMBO_STEPS; ++i)
        bank->m_Combo[std::size_t(i)] = make([i] { return sound_effects::ComboChime(i); });
    bank->m_NewFruit = make(sound_effects::NewFruitFanfare);
    bank->m_Button = make(sound_effects::ButtonClick);
    bank->m_Tick = make(sound_effects::CountdownTick);
    bank->m_GameOver = make(sound_effects::GameOver);
    bank->m_Reward = make(sound_effects::RewardTing);
    // MusicLoop polls the flag itself. A stopped build leaves an empty clip here, while a build
    // without music leaves the pointer null.
    if (withMusic) bank->m_Music = Share(MusicLoop(stop));
    return bank;
}

std::shared_ptr<const AudioClip> SoundBank::Clip(SoundCue cue, int step) const {
    switch (cue) {
        case SoundCue::Drop:
            return m_Drop;
        case SoundCue::Merge:
            // Fruit types count from 1: step 1 gives index 0, 11 gives 10, and 0 or 40 clamp to
            // the ends.
            return m_Merge[std::size_t(std::clamp(step, 1, MERGE_STEPS) - 1)];
        case SoundCue::Combo:
            // Chains count from 2: step 2 gives index 0, while 9 and above give 7.
            return m_Combo[std::size_t(std::clamp(step - 2, 0, COMBO_STEPS - 1))];
        case SoundCue::NewFruit:
            return m_NewFruit;
        case SoundCue::Button:
            return m_Button;
        case SoundCue::CountdownTick:
            return m_Tick;
        case SoundCue::GameOver:
            return m_GameOver;
        case SoundCue::Reward:
            return m_Reward;
    }
    return nullptr;
}

}  // namespace vyr
