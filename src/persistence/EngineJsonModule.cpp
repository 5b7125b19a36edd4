/*
 * Forwards both directions to JsonText, using its ordered parser so that members keep the order of
 * the text.
 */
#include "persistence/EngineJsonModule.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace vyr {

std::string EngineJsonModule::Dump(const nlohmann::ordered_json& value) const {
    return JsonText::Write(value);
}

std::optional<nlohmann::ordered_json> EngineJsonModule::Parse(std::string_view text) const {
    return JsonText::ParseOrdered(text);
}

}  // namespace vyr
