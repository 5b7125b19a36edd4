/*
 * Drives a whole game through scripted taps and drops: buy a theme in the collection, see it drawn
 * on the running board, then restart and find it still owned. Play runs a script and returns an
 * empty string on success, and State gives the snapshot that the expectations read. The second
 * half tears the engine down and starts it again on the same data, so it depends on what the first
 * half bought.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/EngineState.h"
#include "platform/ui/Image.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

constexpr const char* TO_HOME = "wait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 60\n";

// Tests for a prefix: rfind limited to position 0 can match at the start and nowhere else. The
// slash after the number keeps theme 2 from matching an id that starts with "theme20/".
bool DrawnFrom(const Picture& picture, int themeId) {
    return picture.id.rfind("theme" + std::to_string(themeId) + "/", 0) == 0;
}

TEST_F(GameSceneTest, AScriptBuysAndEquipsAThemeThatReskinsTheRunningGameAndSurvivesARestart) {
    ASSERT_TRUE(Start()) << error;
    // Theme 2 costs 100 of these, which leaves the 80 expected below and too little for theme 3.
    Pool::Get<PlayerSecret>()->shard = 180;
    ASSERT_EQ(Play(std::string("ad always nofill\ndrop -2\nwait 20\ndrop 2\nwait 20\ndrop 0\n") +
                   TO_HOME + "button TabCollection\nwait 30\nbutton BtnBuyTheme2\nwait 2s\n" +
                   "button TapToClaimButton\nwait 1s"),
              "");
    auto state = State();
    EXPECT_EQ(state["frontScreen"], "PopupScreenCollection");
    EXPECT_EQ(state["currencies"]["shard"], 80);
    EXPECT_EQ(state["collection"]["themeSelected"], 2);
    EXPECT_EQ(state["collection"]["themeInForce"], 2);
    EXPECT_EQ(state["collection"]["ownedThemes"], nlohmann::json({0, 1, 2}));
    EXPECT_NE(Play("button BtnBuyTheme3"), "") << "150 shards are not covered by 80";

    // The board under the pages, the fruit in hand, the strip and the next-fruit box all show
    // the new theme.
    GamePlayGroup* field = Pool::Get<GamePlayGroup>();
    // An empty list would let the loop below pass without checking a fruit.
    ASSERT_FALSE(field->allFruit.empty());
    for (const Fruit* fruit : field->allFruit) EXPECT_TRUE(DrawnFrom(fruit->happyEmotion, 2));
    ASSERT_NE(field->currentFruit.Get(), nullptr);
    EXPECT_TRUE(DrawnFrom(field->currentFruit.Get()->happyEmotion, 2));
    const ThemeConfig& planets = *Pool::Get<GameConfig>()->themeConfig;
    ScreenInGame* screen = UIGroup::GetScreen<ScreenInGame>();
    const auto icon = [](const ThemeData& entry) {
        return GameplayTemplates::Current().SpriteOf(entry.fruitIcon).texture;
    };
    EXPECT_EQ(screen->fruitMergeTutIcons[0]->sprite.texture, icon(planets.themeDatas[0]));
    // Fruit types count from 1 and themeDatas from 0, hence next - 1 below.
    const int next = static_cast<int>(screen->typeNextFruit);
    EXPECT_EQ(screen->imageNextFruit->sprite.texture, icon(planets.themeDatas[next - 1]));

    // Another run on the same data: still owned, still in use, shards as left.
    ASSERT_EQ(Play("button TabHome\nwait 30\nbutton BtnNewGame\nwait 30"), "");
    // The runner and session go before the scene they work on. The pointers taken above belong to
    // the first run, so nothing below uses them.
    runner.reset();
    session.reset();
    scene.reset();
    EngineState::Reset();
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play(std::string("ad always nofill\n") + TO_HOME + "button TabCollection\nwait 30"),
              "");
    state = State();
    EXPECT_EQ(state["currencies"]["shard"], 80);
    EXPECT_EQ(state["collection"]["themeInForce"], 2);
    EXPECT_EQ(state["collection"]["ownedThemes"], nlohmann::json({0, 1, 2}));
    EXPECT_EQ(Play("button BtnEquipTheme1\nwait 5"), "");
    EXPECT_EQ(State()["collection"]["themeInForce"], 1);
}

}  // namespace
}  // namespace vyr
