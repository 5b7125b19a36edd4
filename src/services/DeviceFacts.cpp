/*
 * Takes both texts from `uname`, asking again on each call and answering "unknown" when it fails.
 */
#include "services/DeviceFacts.h"

#include <sys/utsname.h>

namespace vyr {

std::string DeviceFacts::Model() {
    utsname info{};
    if (uname(&info) != 0) return "unknown";
    return info.machine;
}

std::string DeviceFacts::OperatingSystem() {
    utsname info{};
    if (uname(&info) != 0) return "unknown";
    return std::string(info.sysname) + " " + info.release;
}

}  // namespace vyr
