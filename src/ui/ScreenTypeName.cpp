/*
 * Demangles a type's name and keeps what follows the last "::", or all of it without one.
 */
#include "ui/ScreenTypeName.h"

#include "framework/TypeName.h"

namespace vyr {

std::string ScreenTypeName(const std::type_info& type) {
    std::string full = DemangleTypeName(type);
    const std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace vyr
