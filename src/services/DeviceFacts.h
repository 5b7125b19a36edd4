#pragma once

#include <string>

namespace vyr {

/// Facts about the device for reports: its model and its operating-system text.
class DeviceFacts {
public:
    /// The hardware the program runs on, e.g. "x86_64" on a desktop.
    static std::string Model();
    /// The operating system and its release, e.g. "Linux 6.1.0".
    static std::string OperatingSystem();
};

}  // namespace vyr
