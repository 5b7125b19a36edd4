/*
 * Joins the mixer to an optional sound card and rumble device; a failure to open either is logged
 * and leaves a usable object.
 */
#include "platform/audio/AudioOutput.h"

#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Haptics.h"
#include "platform/core/Log.h"

namespace vyr {

AudioOutput::AudioOutput() : m_Mixer(std::make_unique<AudioMixer>()) {}

AudioOutput::~AudioOutput() {
    m_Device.reset();
    m_Haptics.reset();
}

std::unique_ptr<AudioOutput> AudioOutput::Open(const std::string& appName) {
    std::unique_ptr<AudioOutput> output(new AudioOutput());
    std::string error;
    // The device keeps a pointer to the mixer, which lives on the heap and so stays put when
    // `output` is returned.
    output->m_Device = AudioDevice::Open(*output->m_Mixer, appName, error);
    if (output->m_Device) {
        Log::Info("Audio: playing through '" + output->m_Device->DriverName() + "'");
    } else {
        Log::Info("Audio: " + error + "; the game plays silently");
    }
    output->m_Haptics = Haptics::Open();
    if (!output->m_Haptics->HasDevice()) Log::Info("Audio: no rumble device");
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::Offline() {
    return std::unique_ptr<AudioOutput>(new AudioOutput());
}

void AudioOutput::Rumble(float strength, float seconds) {
    ++m_RumbleCount;
    // Null only for an Offline instance; Open always stores a Haptics, even one without a device.
    if (m_Haptics) m_Haptics->Rumble(strength, seconds);
}

}  // namespace vyr
