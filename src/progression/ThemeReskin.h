#pragma once

namespace vyr {

/// Puts the player's selected theme in force at once, wherever the running game shows fruits:
/// the theme in force of the configuration, every fruit on the board and the one in hand (and
/// the drop guide's colour), the in-game screen's evolution strip and next-fruit box, and the
/// home page's showcase. Used by the theme collection and the shop after an equip. Main thread
/// only.
class ThemeReskin {
public:
    static void ApplySelectedTheme();
};

}  // namespace vyr
