/*
 * Flattens a JSON object into a map from parameter name to text, and refuses input that does not
 * parse or has another top-level type.
 */
#include "platform/sdk/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace vyr {

std::optional<RemoteConfigDocument::Values> RemoteConfigDocument::Parse(std::string_view text,
                                                                        std::string& error) {
    std::optional<nlohmann::json> parsed = JsonText::Parse(text);
    if (!parsed) {
        error = "the remote configuration is not valid JSON";
        return std::nullopt;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        error = "the remote configuration is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_null()) continue;
        // Calling dump() on a string would keep its JSON quotes and escapes, so strings are copied
        // directly; 1.50 goes through dump() and becomes "1.5".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace vyr
