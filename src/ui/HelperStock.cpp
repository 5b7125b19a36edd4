/*
 * Maps a helper kind to its counter; the pointer leads into the player object, so writing through
 * it changes the stock and it must not outlive that object.
 */
#include "ui/HelperStock.h"

#include "persistence/PlayerSecret.h"

namespace vyr {

int32_t* HelperStock(PlayerSecret& player, HelperType type) {
    switch (type) {
        case HelperType::Clear:
            return &player.numberUseClearHelper;
        case HelperType::Bomb:
            return &player.numberUseBombHelper;
        case HelperType::Upgrade:
            return &player.numberUseUpgradeHelper;
        case HelperType::Shake:
            return &player.numberUseShakeHelper;
    }
    return nullptr;
}

}  // namespace vyr
