#pragma once

#include <memory>

struct _SDL_Haptic;

namespace vyr {

/// Rumble through SDL's haptic devices: the first device that can rumble, if any. Without
/// one every request does nothing.
class Haptics {
public:
    /// Looks for a device; never fails (a machine without one gets a silent instance).
    static std::unique_ptr<Haptics> Open();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool HasDevice() const { return m_Device != nullptr; }
    /// A rumble of `strength` (0 ... 1) for `seconds`; replaces one still running.
    void Rumble(float strength, float seconds);

private:
    Haptics() = default;
    ::_SDL_Haptic* m_Device = nullptr;
};

}  // namespace vyr
