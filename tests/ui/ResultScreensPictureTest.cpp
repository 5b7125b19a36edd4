#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "ResultWorld.h"
#include "config/TypeFruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "progression/PopupLevelWin.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/PopupLevelUp.h"
#include "ui/PopupNewFruitPop.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

// Pixels of a 540 x 960 picture: inside a card's left margin, and the game left of the cards.
constexpr std::pair<int, int> CARD_PROBE{80, 480};
constexpr std::pair<int, int> FIELD_PROBE{24, 760};
constexpr Color CARD_CREAM = Color::Rgba8(0xFF, 0xF3, 0xDF);

Color LoadPixel(const std::string& file, std::pair<int, int> at) {
    auto pixels = Texture::Load((std::filesystem::current_path() / file).string());
    return pixels ? pixels->PixelAt(at.first, at.second) : Color::Clear();
}

bool NearColor(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

}  // namespace

// Every result screen over a real game, written as pictures (results_*.png beside the test
// program) for a person to look at; each is checked for its cream card in the middle and a
// dimmed game around it.
TEST(ResultScreensPictureTest, EveryResultScreenShowsItsCardOverTheDimmedGame) {
    // No ad network: no interstitial covers the screens.
    ResultWorld world({.adNetwork = {{"networkReachable", false}}});
    ASSERT_TRUE(world.Started()) << world.error;
    ASSERT_TRUE(world.PlayToLoss());
    // The game as it looks without a result screen, for the dimming check.
    world.Offer()->Owner().SetActive(false);
    world.RunFrames(1);
    ASSERT_TRUE(world.Picture("results_plain.png"));
    const Color plain = LoadPixel("results_plain.png", FIELD_PROBE);
    world.Offer()->Owner().SetActive(true);

    struct Shot {
        const char* file;
        std::function<ScreenUI*()> open;
    };
    const Shot shots[] = {
        {"results_continue.png", [&] { return static_cast<ScreenUI*>(world.Offer()); }},
        {"results_game_over.png",
         [&] {
             world.Offer()->OnCancelContinueGame();
             world.RunSeconds(0.5f);
             return static_cast<ScreenUI*>(world.GameOver());
         }},
        {"results_new_fruit.png",
         [&] {
             world.GameOver()->Hide();
             world.RunSeconds(0.5f);
             world.NewFruit()->ShowWithNameAndIcon(TypeFruit::T11);
             return static_cast<ScreenUI*>(world.NewFruit());
         }},
        {"results_challenge_reward.png",
         [&] {
             auto* reward = UIGroup::GetScreen<PopupLevelWin>();
             reward->SetupReward(CurrencyType::Hammer, 3);
             return static_cast<ScreenUI*>(reward);
         }},
        {"results_level_up.png", [&] { return UIGroup::GetScreen<PopupLevelUp>(); }},
        {"results_level_win.png", [&] { return UIGroup::GetScreen<ScreenLevelWin>(); }},
        {"results_level_lose.png", [&] { return UIGroup::GetScreen<ScreenLevelLose>(); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        ScreenUI* screen = shot.open();
        ASSERT_NE(screen, nullptr);
        if (!screen->IsShow()) screen->Show();
        world.RunSeconds(0.5f);
        ASSERT_TRUE(world.Picture(shot.file));
        // The card's left margin is cream; the game beside the card is dimmed.
        EXPECT_TRUE(NearColor(LoadPixel(shot.file, CARD_PROBE), CARD_CREAM, 0.12f));
        const Color field = LoadPixel(shot.file, FIELD_PROBE);
        EXPECT_LT(field.r + field.g + field.b, 0.7f * (plain.r + plain.g + plain.b));
        if (screen != static_cast<ScreenUI*>(world.GameOver()) &&
            screen != static_cast<ScreenUI*>(world.Offer())) {
            screen->Hide();
            world.RunSeconds(0.5f);
        }
    }
}

}  // namespace vyr::test
