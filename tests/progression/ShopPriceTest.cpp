/*
 * Checks shop prices against purchase counts kept in the player record, with no scene, just a
 * fresh engine and a record in the pool.
 */
#include <gtest/gtest.h>

#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "progression/ShopController.h"
#include "support/FreshEngine.h"

namespace vyr::test {

TEST(ShopPrices, EachKindCostsFiveHundredPlusOneHundredPerPurchaseOfThatKind) {
    FreshEngine engine;
    auto player = std::make_shared<PlayerSecret>();
    Pool::Set(player);
    struct Case {
        ItemShopType type;
        int purchases;
        int price;
    };
    // The price is 500 plus 100 for each earlier purchase of the kind, so three trails make 500 +
    // 300 = 800. Gold stays at 500 even after four.
    const Case cases[] = {
        {ItemShopType::Theme, 0, 500},      {ItemShopType::Theme, 1, 600},
        {ItemShopType::Background, 2, 700}, {ItemShopType::Trail, 3, 800},
        {ItemShopType::Gold, 4, 500},
    };
    // Each case overwrites the record in place, so the pool keeps sharing the same object and no
    // purchases carry over.
    for (const Case& c : cases) {
        *player = PlayerSecret{};
        for (int i = 0; i < c.purchases; ++i) player->IncreaseTimesBuyShopItem(c.type);
        EXPECT_EQ(ShopController::GetGoldItem(c.type), c.price)
            << "kind " << static_cast<int>(c.type) << " after " << c.purchases;
        // No purchase of one kind moves the price of another.
        for (ItemShopType other :
             {ItemShopType::Theme, ItemShopType::Background, ItemShopType::Trail}) {
            if (other != c.type) {
                EXPECT_EQ(ShopController::GetGoldItem(other), 500);
            }
        }
    }
}

}  // namespace vyr::test
