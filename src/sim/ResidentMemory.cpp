/*
 * Scans the process status file word by word for the `VmRSS:` label and returns the number after
 * it.
 */
#include "sim/ResidentMemory.h"

#include <fstream>
#include <string>

namespace vyr {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

}  // namespace vyr
