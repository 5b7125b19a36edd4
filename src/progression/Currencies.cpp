/*
 * Routes each change of a player count through one function that finds the field, limits the sum
 * and raises the save event, while gold is handed to the player record's own method.
 */
#include "progression/Currencies.h"

#include <algorithm>
#include <limits>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"

namespace vyr {

namespace {

// The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483647 + 1 stays
// 2147483647.
int32_t SaturatingSum(int32_t value, int amount) {
    const int64_t sum = int64_t(value) + int64_t(amount);
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

void AskForSave() {
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace

int32_t* Currencies::Field(PlayerSecret& player, CurrencyType type) {
    switch (type) {
        case CurrencyType::Ticket:
            return &player.ticket;
        case CurrencyType::Hammer:
            return &player.hammer;
        case CurrencyType::Shard:
            return &player.shard;
    }
    return nullptr;
}

int32_t Currencies::Get(CurrencyType type) {
    const int32_t* field = Field(*Pool::Get<PlayerSecret>(), type);
    return field ? *field : 0;
}

int32_t Currencies::Add(CurrencyType type, int amount) {
    int32_t* field = Field(*Pool::Get<PlayerSecret>(), type);
    if (!field) return 0;
    // Leaving before the write also leaves out the save request.
    if (amount == 0) return *field;
    *field = SaturatingSum(*field, amount);
    AskForSave();
    return *field;
}

bool Currencies::Spend(CurrencyType type, int amount) {
    int32_t* field = Field(*Pool::Get<PlayerSecret>(), type);
    // A negative amount is refused because -amount would turn the spending into a gain. An amount
    // of 0 passes unless the count is below 0.
    if (!field || amount < 0 || *field < amount) return false;
    Add(type, -amount);
    return true;
}

int32_t Currencies::AddGold(int amount) {
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (amount == 0) return player->gold;
    player->AddGold(amount);
    AskForSave();
    return player->gold;
}

}  // namespace vyr
