#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigReader.h"

namespace vyr {

/// The problems of a configuration part that the game plays on from with a fallback (a row
/// left out, a value clamped): each message names the file and the member, as an error would.
struct ConfigWarnings {
    std::vector<std::string> messages;

    void Add(const ConfigReader& at, std::string_view problem) {
        messages.push_back(at.Message(problem));
    }
    /// Runs `read`; a `ConfigError` it throws becomes a warning ending in `fallback` and the
    /// result is false.
    template <class Read>
    bool Try(Read&& read, std::string_view fallback) {
        try {
            read();
            return true;
        } catch (const ConfigError& error) {
            messages.push_back(std::string(error.what()) + "; " + std::string(fallback));
            return false;
        }
    }
};

}  // namespace vyr
