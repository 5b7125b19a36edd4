#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// The first place where two JSON documents differ, walking members in the order of
/// `expected` and array items by index, as "path: expected X, got Y" (e.g.
/// "fruits[3].x: expected 1.25, got 1.2500001"); empty when they are the same.
std::string FirstDifference(const nlohmann::ordered_json& expected,
                            const nlohmann::ordered_json& actual, const std::string& path = "");

}  // namespace vyr
