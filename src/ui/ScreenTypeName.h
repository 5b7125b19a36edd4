#pragma once

#include <string>
#include <typeinfo>

namespace vyr {

/// The class name of a type without its namespaces ("PopupContinue" for vyr::PopupContinue):
/// how screens are named in look-ups and tween ids.
std::string ScreenTypeName(const std::type_info& type);

}  // namespace vyr
