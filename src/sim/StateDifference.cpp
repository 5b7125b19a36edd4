/*
 * Walks two JSON trees side by side, depth first, and describes the first mismatch in one line; an
 * empty text means they are equal. Objects are matched by key, arrays by position, and the rest by
 * value. Each recursion extends the path, so the text says where the mismatch lies.
 */
#include "sim/StateDifference.h"

#include <nlohmann/json.hpp>

namespace vyr {

namespace {

std::string Where(const std::string& path) {
    return path.empty() ? std::string("the state") : path;
}

}  // namespace

std::string FirstDifference(const nlohmann::ordered_json& expected,
                            const nlohmann::ordered_json& actual, const std::string& path) {
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            const std::string child = path.empty() ? key : path + "." + key;
            if (!actual.contains(key)) return child + ": expected " + value.dump() + ", missing";
            std::string difference = FirstDifference(value, actual[key], child);
            if (!difference.empty()) return difference;
        }
        // Shared keys have been compared above, so this pass finds just the extra ones. Key order
        // does not count.
        for (const auto& [key, value] : actual.items()) {
            if (!expected.contains(key)) {
                return (path.empty() ? key : path + "." + key) + ": not expected, got " +
                       value.dump();
            }
        }
        return {};
    }
    if (expected.is_array() && actual.is_array()) {
        // Items are compared before lengths: [1,2] against [1,3,4] reports "[1]: expected 2, got
        // 3", not the sizes.
        const std::size_t common = std::min(expected.size(), actual.size());
        for (std::size_t i = 0; i < common; ++i) {
            std::string difference =
                FirstDifference(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
            if (!difference.empty()) return difference;
        }
        if (expected.size() != actual.size()) {
            return Where(path) + ": expected " + std::to_string(expected.size()) + " items, got " +
                   std::to_string(actual.size());
        }
        return {};
    }
    // Values of different kinds, such as an object against an array, also end here.
    if (expected != actual) {
        return Where(path) + ": expected " + expected.dump() + ", got " + actual.dump();
    }
    return {};
}

}  // namespace vyr
