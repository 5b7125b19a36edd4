#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vyr {

/// Comparison of dotted numeric versions of two to four components
/// (major.minor[.build[.revision]]), component by component from the left. A missing build or
/// revision is lower than any present value, so 1.2 is lower than 1.2.0. A text that is not
/// such a version logs an error and makes every comparison false.
class CompareVersion {
public:
    static bool IsHigher(std::string_view version, std::string_view compareVersion);
    static bool IsLower(std::string_view version, std::string_view compareVersion);
    static bool IsEqual(std::string_view version, std::string_view compareVersion);
    static bool IsHigherOrEqual(std::string_view version, std::string_view compareVersion);
    static bool IsLowerOrEqual(std::string_view version, std::string_view compareVersion);

    /// The four components, -1 for a missing build or revision; none when the text is not a
    /// version (surrounding spaces are allowed).
    static std::optional<std::array<int, 4>> Parse(std::string_view version);

private:
    /// -1, 0 or 1; none when either text is not a version.
    static std::optional<int> Compare(std::string_view version, std::string_view compareVersion);
};

}  // namespace vyr
