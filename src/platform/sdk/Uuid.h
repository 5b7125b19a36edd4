#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

/// Random identifiers in the standard UUID text form.
class Uuid {
public:
    /// A version-4 (random) UUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex,
    /// from the operating system's cryptographic random source (never the seeded game
    /// random). nullopt when that source is unavailable. Any thread.
    static std::optional<std::string> RandomV4();
    /// The 8-4-4-4-12 hex form (either case), any version.
    static bool IsValid(std::string_view text);
};

}  // namespace vyr
