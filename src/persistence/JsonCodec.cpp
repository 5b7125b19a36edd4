/*
 * Parses the integer keys of JSON objects; '+' is refused first because NumberText::ParseInt would
 * accept it.
 */
#include "persistence/JsonCodec.h"

#include "persistence/NumberText.h"

namespace vyr {

bool JsonCodec::ParseKey(const std::string& key, int32_t& out) {
    if (!key.empty() && key.front() == '+') return false;
    auto value = NumberText::ParseInt(key);
    if (!value) return false;
    out = *value;
    return true;
}

}  // namespace vyr
