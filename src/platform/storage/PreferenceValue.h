#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vyr {

/// One stored preference: exactly one of the three kinds. The variant index is the kind number
/// kept in the file (0 int, 1 float, 2 string), so the order of the alternatives is fixed.
using PreferenceValue = std::variant<int, float, std::string>;

/// Every value of a store by key; transparent comparison so string_view look-ups do not copy.
using PreferenceRows = std::map<std::string, PreferenceValue, std::less<>>;

/// Changes not yet committed: a value to write, or nullopt for a key to delete.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

}  // namespace vyr
