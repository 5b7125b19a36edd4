#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vyr {

/// Writes a file so that it appears whole or not at all: the content goes to a temporary name
/// beside the target, which is renamed over the target only once it is complete. A failed or
/// interrupted write leaves no file that looks finished.
class AtomicFile {
public:
    /// Who may read the written file: as the system's defaults allow, or its owner only.
    enum class Access { Default, Owner };

    /// Writes `content`; false with `error` naming the file on failure.
    static bool Write(const std::filesystem::path& target, const std::string& content,
                      std::string& error, Access access = Access::Default);
    /// Lets `write` fill the temporary file (by its path), then renames it over the target;
    /// `write` returns false with `error` set to abandon it (the temporary file is removed).
    static bool WriteWith(
        const std::filesystem::path& target,
        const std::function<bool(const std::filesystem::path&, std::string&)>& write,
        std::string& error);
    /// The temporary name used for `target`.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& target);
};

}  // namespace vyr
