/*
 * Maps a helper kind to its counter inside the player record and changes that counter through the
 * returned pointer, raising the save event after the write.
 */
#include "gameplay/HelperStock.h"

#include <algorithm>
#include <limits>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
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

int32_t AddHelperStock(HelperType type, int amount) {
    PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    int32_t* stock = player ? HelperStock(*player, type) : nullptr;
    if (!stock) return 0;
    // Summing in 64 bits keeps the addition from overflowing before the clamp: 2147483647 plus 1
    // stays 2147483647. The bounds are those of int32_t, not zero, so a stock of 1 with an amount
    // of -3 becomes -2.
    const int64_t sum = int64_t(*stock) + amount;
    *stock = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    EventController::RaiseEvent(EventList::SAVE_DATA);
    return *stock;
}

}  // namespace vyr
