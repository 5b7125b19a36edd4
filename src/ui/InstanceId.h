#pragma once

#include <cstdint>

namespace vyr {

class Object;

/// A number that names one live scene object or component for the tween ids of the screens
/// ("Anim42"): given on first request, the same for the object's whole life, never given to
/// another object in this process. Null yields 0. Main thread only.
int64_t InstanceIdOf(const Object* object);

}  // namespace vyr
