#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vyr {

/// A parameter value as the outside SDKs take it: text, a 64-bit integer or a double. Callers
/// convert their own types (a bool goes as the integer 0 or 1, a float as a double).
using SdkValue = std::variant<std::string, int64_t, double>;

/// One named, typed parameter of an event.
struct SdkParameter {
    std::string name;
    SdkValue value;
};

/// An event's parameters in the order they were given (the order is kept in every record).
using SdkParameters = std::vector<SdkParameter>;

/// "string", "long" or "double": the type names written beside every recorded value.
std::string_view SdkValueTypeName(const SdkValue& value);

}  // namespace vyr
