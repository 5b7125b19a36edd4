#pragma once

#include "config/TypeVariousShape.h"

namespace vyr {

/// The exchangeable container as the core rules reach it: the game flow installs the plain
/// one for every new game, the board save records and restores the kind installed. The shape
/// controller registers itself under this interface in `Controllers`; while none is
/// registered the plain container is the only one. Main thread only.
class IContainerShape {
public:
    virtual ~IContainerShape() = default;
    /// Installs the shape of that kind at once (an exchange in progress is abandoned).
    virtual void SetupBottomShape(int shapeIndex) = 0;
    /// The kind of the installed container.
    virtual TypeVariousShape InstalledShape() const = 0;
};

}  // namespace vyr
