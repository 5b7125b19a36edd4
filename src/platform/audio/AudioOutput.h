#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"

namespace vyr {

class AudioDevice;
class Haptics;

/// What a game plays through: the mixer, the sound card it feeds and the rumble device. The
/// card and the rumble are optional: without them the mixer still runs, unheard, and rumble
/// requests do nothing.
class AudioOutput {
public:
    /// Opens the card and looks for a rumble device; logs (as information) what is missing.
    /// `appName` is what the system's mixer lists the game as.
    static std::unique_ptr<AudioOutput> Open(const std::string& appName = {});
    /// A mixer only, for tests and tools that render the sound themselves.
    static std::unique_ptr<AudioOutput> Offline();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    AudioMixer& Mixer() { return *m_Mixer; }
    bool HasDevice() const { return m_Device != nullptr; }
    void Rumble(float strength, float seconds);
    /// Rumble requests so far, heard or not.
    int RumbleCount() const { return m_RumbleCount; }

private:
    AudioOutput();

    // The device pulls from the mixer: it is closed first.
    std::unique_ptr<AudioMixer> m_Mixer;
    std::unique_ptr<AudioDevice> m_Device;
    std::unique_ptr<Haptics> m_Haptics;
    int m_RumbleCount = 0;
};

}  // namespace vyr
