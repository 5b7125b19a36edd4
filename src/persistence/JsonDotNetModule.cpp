#include "persistence/JsonDotNetModule.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace vyr {

std::string JsonDotNetModule::Dump(const nlohmann::ordered_json& value) const {
    // Invalid UTF-8 in a string is replaced rather than thrown on, so a save never fails.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> JsonDotNetModule::Parse(std::string_view text) const {
    return JsonText::ParseOrdered(text);
}

}  // namespace vyr
