#pragma once

#include <string>
#include <typeinfo>

namespace vyr {

/// The readable, fully qualified name of a type ("vyr::Game"), unique per type. Used as the
/// default key of the lazily created members of behaviours and configuration assets.
std::string DemangleTypeName(const std::type_info& type);

/// The full name of T, computed once per type.
template <class T>
const std::string& TypeFullName() {
    static const std::string name = DemangleTypeName(typeid(T));
    return name;
}

}  // namespace vyr
