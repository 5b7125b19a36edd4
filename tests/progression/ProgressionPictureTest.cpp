/*
 * Paints the currency bar, the in-game counter and the reward popup to PNG files at chosen moments
 * of their animations, and tests a few pixels and texts along the way. Each test sets up the
 * state, runs frames to the moment wanted, paints, and only then lets the animation finish. Pixel
 * positions are tied to the picture size below, and the waiting times to the animations.
 */
#include <filesystem>
#include <string>

#include "ProgressionFixture.h"
#include "art/PanelPalette.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/FramePainter.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "progression/PopupClaimReward.h"
#include "progression/TopCurrencyBar.h"
#include "ui/NavigateButton.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

// The checked pixel positions are given for this size; changing it moves the parts they are meant
// to hit.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

/// Pictures of the currency bar, the in-game counter and the reward popup, painted offscreen
/// into the test's folder for a look, with a few pixels checked.
class ProgressionPictureTest : public ProgressionTest {
protected:
    // Returns null when no renderer can be made, so callers assert on the result before reading
    // pixels. The check uses EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value. The file lands in the current working directory.
    std::shared_ptr<Texture> Paint(const std::string& name) {
        auto renderer = OffscreenRenderer::Create(WIDTH, HEIGHT);
        EXPECT_NE(renderer, nullptr);
        if (!renderer) return nullptr;
        PaintFrame(*scene, *renderer);
        EXPECT_TRUE(renderer->SavePng((std::filesystem::current_path() / name).string()));
        return renderer->ReadPixels();
    }
    void ShowHome() {
        ui->ShowScreen(home);
        // The tab is told separately so that the bottom bar is painted with home selected.
        if (NavigateButton* tab = ui->GetNavigateButton(home)) tab->OnShowScreen();
        Seconds(0.6f);
    }
    // Each colour channel must be within the tolerance by itself; alpha is not compared.
    static bool Near(Color a, Color b, float tolerance) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }
    // A plain mean of the three channels, enough to tell a dark pill from a light background.
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }
};

}  // namespace

TEST_F(ProgressionPictureTest, TheBarOverHomeAndAGainFlyingIntoIt) {
    // Written straight into the record before home is shown, so the first picture has still
    // counters and no fly-in.
    player->ticket = 120;
    player->hammer = 8;
    player->shard = 35;
    ShowHome();
    auto still = Paint("currency_bar_home.png");
    ASSERT_NE(still, nullptr);
    // The counters are dark pills along the top edge, one at the centre.
    EXPECT_LT(Brightness(still->PixelAt(WIDTH / 2 + 20, 48)), 0.35f);
    EXPECT_LT(Brightness(still->PixelAt(WIDTH / 2 + 230, 48)), 0.35f);
    // Adding changes the record, and the effect then carries the same amount to the bar. The
    // picture is taken in mid-flight; after settling, the label reads 120 + 15 = 135.
    Currencies::Add(CurrencyType::Ticket, 15);
    bar->SpawnEffectToGroup(CurrencyType::Ticket, 15);
    Seconds(0.35f);
    ASSERT_NE(Paint("currency_bar_flyin.png"), nullptr);
    Settle();
    EXPECT_EQ(BarText(CurrencyType::Ticket), "135");
}

TEST_F(ProgressionPictureTest, TheInGameHammerCounterBetweenMenuAndScore) {
    player->hammer = 4;
    ui->ShowScreen(inGame);
    inGame->SetNewGame();
    Currencies::Add(CurrencyType::Hammer, 3);
    // The record is read after the gain, so the total passed along is 4 + 3 = 7, the number the
    // counter must end on.
    inGame->SpawnClaimEffectFromWorldPos({}, 3, player->hammer, 0.5f);
    Seconds(0.3f);
    auto pixels = Paint("ingame_hammer_flyin.png");
    ASSERT_NE(pixels, nullptr);
    EXPECT_LT(Brightness(pixels->PixelAt(154, 68)), 0.35f);
    Settle();
    EXPECT_EQ(InGameText(), "7");
}

TEST_F(ProgressionPictureTest, TheRewardPopupRevealsATicketAThemeAndAChestReward) {
    ShowHome();
    popup->SetupReward(RewardType::Ticket, 5, false);
    popup->Show();
    Seconds(1.2f);
    auto ticket = Paint("claim_popup_ticket.png");
    ASSERT_NE(ticket, nullptr);
    // The cream panel below the reward, the dimmed home around it.
    EXPECT_TRUE(Near(ticket->PixelAt(WIDTH / 2, 700), palette::PANEL_FILL_LOW, 0.12f));
    EXPECT_LT(Brightness(ticket->PixelAt(12, 480)), 0.5f);
    // Each reward is dismissed and given half a second to leave before the popup is set up again.
    popup->tapToClaimButton->Click();
    Seconds(0.5f);

    // A theme has no amount, so 0 is passed.
    popup->SetupReward(ThemeType::PLANET, 0, false);
    popup->Show();
    Seconds(1.2f);
    ASSERT_NE(Paint("claim_popup_theme.png"), nullptr);
    popup->tapToClaimButton->Click();
    Seconds(0.5f);

    popup->SetupReward(RewardType::Ticket, 20, true);
    popup->Show();
    // The chest takes longer than a plain reward: one picture is taken after 1.8 seconds while it
    // opens, the other 1.6 seconds later.
    Seconds(1.8f);
    ASSERT_NE(Paint("claim_popup_chest_opening.png"), nullptr);
    Seconds(1.6f);
    ASSERT_NE(Paint("claim_popup_chest_done.png"), nullptr);
}

}  // namespace vyr::test
