/*
 * Checks the shop part of LoadGameConfig, first as shipped and then in a temporary copy whose shop
 * file is replaced and later removed. Neither kind of damage may fail the load: bad rows are
 * dropped one by one with a warning, and without the file the shop is hidden and empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "config/GameConfigLoader.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SHIPPED = fs::path(VYR_SOURCE_DIR) / "assets" / "config";

TEST(ShopConfigLoader, TheShippedShopIsHiddenAndSellsTheFiveThemesAndFourLooksOfEachKind) {
    GameConfigLoadResult result = LoadGameConfig(SHIPPED);
    ASSERT_TRUE(result) << result.error;
    const ShopConfig& shop = result.config->shopConfig;
    EXPECT_FALSE(shop.showShopButton);
    // Must hold before entry 1 is read below.
    ASSERT_EQ(shop.listThemeConfigs.size(), 5u);
    // The same themes the collection sells, not copies.
    EXPECT_EQ(shop.listThemeConfigs[1],
              result.config->themeCollectionConfig.themeCollectionItemDatas[1].themeConfig);
    EXPECT_EQ(shop.ItemCount(ItemShopType::Background), 4);
    EXPECT_EQ(shop.ItemCount(ItemShopType::Trail), 4);
    EXPECT_EQ(shop.listTrailConfig[1].itemShopType, ItemShopType::Trail);
}

TEST(ShopConfigLoader, BadRowsAreLeftOutWithAWarningAndAMissingFileHidesTheShop) {
    test::TempFolder dir;
    for (const auto& entry : fs::directory_iterator(SHIPPED)) {
        fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
    }
    // Overwrites the copied file with one good and one bad theme, a repeated background id and a
    // trail without a name.
    std::ofstream(dir.Path() / "shop_config.json") << json{
        {"showShopButton", true},
        {"listThemeConfigs", {"theme_fruit.json", "theme_missing.json"}},
        {"listBGConfig", {{{"idItem", 0}, {"name", "Peach"}}, {{"idItem", 0}, {"name", "Again"}}}},
        {"listTrailConfig", {{{"idItem", 0}}}}}.dump();
    GameConfigLoadResult result = LoadGameConfig(dir.Path());
    ASSERT_TRUE(result) << result.error;
    const ShopConfig& shop = result.config->shopConfig;
    EXPECT_TRUE(shop.showShopButton);
    EXPECT_EQ(shop.listThemeConfigs.size(), 1u);
    EXPECT_EQ(shop.listBGConfig.size(), 1u) << "a repeated id";
    EXPECT_TRUE(shop.listTrailConfig.empty()) << "a row without a name";
    // One warning for each row left out: the missing theme file, the second background and the
    // nameless trail.
    EXPECT_EQ(result.warnings.size(), 3u);

    fs::remove(dir.Path() / "shop_config.json");
    // Loads the same folder again, so the removed file is the only difference.
    result = LoadGameConfig(dir.Path());
    ASSERT_TRUE(result) << result.error;
    EXPECT_FALSE(result.config->shopConfig.showShopButton);
    EXPECT_EQ(result.config->shopConfig.ItemCount(ItemShopType::Theme), 0);
}

}  // namespace
}  // namespace vyr
