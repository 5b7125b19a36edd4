#pragma once

#include <string>
#include <string_view>

namespace vyr {

/// Number and substring helpers for texts. Main thread only.
class StringHelper {
public:
    /// The decimal text of n, made once per n and kept for the whole run, so counters that
    /// redraw every frame do not build a new text each time. The reference stays valid.
    static const std::string& GetNumber(int n);

    /// s = first index of `start`; e = first index of `end` at or after s + length(start), or
    /// the text's length when `end` is empty. Either marker missing gives "". Otherwise the
    /// text between the markers, or with `includeStartEnd` from `start` through `end`.
    static std::string GetBetweenString(std::string_view text, std::string_view start,
                                        std::string_view end, bool includeStartEnd = false);
    /// Removes the first `start` ... `end` span, both markers included (`end` searched after
    /// `start`); the text unchanged when either marker is missing.
    static std::string RemoveBetweenString(std::string_view text, std::string_view start,
                                           std::string_view end);
    /// `RemoveBetweenString` with "(" and ")": "Name (1)" gives "Name ".
    static std::string RemoveBetweenParenthesis(std::string_view text);
};

}  // namespace vyr
