#pragma once

#include <string_view>

namespace vyr {

/// The tags and physics layer names the gameplay rules read from the scene data.
struct GameplayNames {
    /// Tag of every fruit's root object.
    static constexpr std::string_view TAG_FRUIT = "Fruit";
    /// Tag of the container's walls and floor.
    static constexpr std::string_view TAG_WALL = "Wall";
    /// Tag of the danger line's trigger.
    static constexpr std::string_view TAG_DEAD_LINE = "DeadLine";

    /// Layer of a fruit in the player's hand.
    static constexpr std::string_view LAYER_DEFAULT = "Default";
    /// Layer of a fruit on the board (what the top scan and the thaw area look for).
    static constexpr std::string_view LAYER_FRUIT_OBJ = "FruitObj";
    /// Layer of a floating lucky gift (what a press looks for).
    static constexpr std::string_view LAYER_LUCKY_GIFT = "LuckyGiftMoving";

    /// Layer indices used when the scene has not named the layers itself.
    static constexpr int DEFAULT_FRUIT_OBJ_LAYER = 8;
    static constexpr int DEFAULT_LUCKY_GIFT_LAYER = 9;
};

/// Names the gameplay's physics layers ("FruitObj", "LuckyGiftMoving") at their default indices
/// unless a layer of that name exists already. Scene set-up and tests call it once before any
/// fruit is made. Main thread only.
void EnsureGameplayLayers();

/// The index of the named layer; for an unnamed one an error is logged once per name and 0
/// ("Default") returned, so a fruit still lands somewhere sensible.
int GameplayLayer(std::string_view name);

}  // namespace vyr
