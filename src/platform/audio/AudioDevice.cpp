#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace vyr {

namespace {

// About 23 ms a block: short enough that a merge is heard with its picture.
constexpr int BLOCK_FRAMES = 1024;

/// Whether this machine has anything to play sound on: a sound server or a sound card. Without
/// either, SDL's probing would end in ALSA, which prints its failures straight to the terminal.
bool HasSoundOutput() {
#ifdef __linux__
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path dir = runtime;
        std::error_code ignored;
        if (std::filesystem::exists(dir / "pulse" / "native", ignored) ||
            std::filesystem::exists(dir / "pipewire-0", ignored)) {
            return true;
        }
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

void Pull(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                            bytes / int(sizeof(float) * 2));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer, const std::string& appName,
                                               std::string& error) {
    if (!appName.empty()) SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
    if (!std::getenv("SDL_AUDIODRIVER") && !HasSoundOutput()) {
        error = "no sound server or sound card";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to whatever the card wants, so the hook always sees
    // float stereo at the clips' rate.
    if (Mix_OpenAudioDevice(AUDIO_SAMPLE_RATE, AUDIO_F32SYS, 2, BLOCK_FRAMES, nullptr, 0) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_HookMusic(Pull, &mixer);
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::~AudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioDevice::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

}  // namespace vyr
