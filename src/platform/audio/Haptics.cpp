/*
 * Finds the first SDL haptic device that can rumble and plays requests on it, doing nothing when
 * none was found.
 */
#include "platform/audio/Haptics.h"

#include <SDL.h>

#include <algorithm>

namespace vyr {

std::unique_ptr<Haptics> Haptics::Open() {
    std::unique_ptr<Haptics> haptics(new Haptics());
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return haptics;
    for (int i = 0; i < SDL_NumHaptics() && !haptics->m_Device; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // A device must both support rumble and initialise it; one that fails is closed and the
        // search goes on.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            haptics->m_Device = device;
        } else {
            SDL_HapticClose(device);
        }
    }
    return haptics;
}

Haptics::~Haptics() {
    if (m_Device) SDL_HapticClose(m_Device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Rumble(float strength, float seconds) {
    if (!m_Device) return;
    // Strength 1.5 plays as 1, 0.25 seconds become 250 ms, and negative times become 0.
    SDL_HapticRumblePlay(m_Device, std::clamp(strength, 0.0f, 1.0f),
                         Uint32(std::max(0.0f, seconds) * 1000.0f));
}

}  // namespace vyr
