/*
 * Carries out the type-erased half of the record templates, building or parsing the JSON value
 * around the function they pass.
 */
#include "persistence/IJsonService.h"

#include <nlohmann/json.hpp>

namespace vyr {

std::string IJsonService::WriteRecord(Writer write, const void* record) const {
    nlohmann::ordered_json value;
    write(value, record);
    return Dump(value);
}

void IJsonService::ReadRecord(std::string_view text, Reader read, void* out) const {
    auto value = Parse(text);
    if (!value) return;
    // Exceptions of other types still reach the caller.
    try {
        read(*value, out);
    } catch (const nlohmann::ordered_json::exception&) {
    } catch (const JsonReadError&) {
    }
}

}  // namespace vyr
