#pragma once

#include <memory>
#include <string>

namespace vyr {

class AudioMixer;

/// The sound card, opened through SDL_mixer at 44.1 kHz float stereo, fed by an `AudioMixer`
/// from SDL_mixer's audio thread. The game mixes its voices itself (in float, before its
/// limiter) rather than on SDL_mixer's channels, whose sums clip at every addition. Honours
/// SDL_AUDIODRIVER ("dummy" and "disk" for headless runs). One device per process.
class AudioDevice {
public:
    /// Opens the device and starts pulling from `mixer`, which must outlive the device; the
    /// system's mixer lists it as `appName` (when given). Null with `error` when there is no
    /// usable audio output.
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer, const std::string& appName,
                                             std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    std::string DriverName() const;

private:
    AudioDevice() = default;
};

}  // namespace vyr
