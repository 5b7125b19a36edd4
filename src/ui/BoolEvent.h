#pragma once

#include "framework/Signal.h"

namespace vyr {

/// An event hook carrying one bool (the focus hooks of the screens: true when the change comes
/// from showing or hiding, false when it comes from a focus call or an instant switch).
class BoolEvent : public Signal<bool> {};

}  // namespace vyr
