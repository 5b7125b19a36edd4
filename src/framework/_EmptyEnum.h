#pragma once

namespace vyr {

/// Pattern for a new enumeration.
enum class _EmptyEnum { ENUM_1 = 0, ENUM_2 = 1 };

}  // namespace vyr
