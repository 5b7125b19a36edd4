#pragma once

namespace vyr {

/// Puts the player's selected backdrop and drop trail of the gold shop on the play field: the
/// backdrop behind the container and the particles along the drop line (their colour still
/// follows the fruit in hand). Main thread only.
class ShopLook {
public:
    static void ApplySelected();
};

}  // namespace vyr
