/*
 * Builds the home page into one root and stores the parts its component works with in that
 * component's fields. The root holds a main panel; the panel holds the background, stretched over
 * the whole page, and a safe area under which the title, fruit showcase, side columns and big
 * buttons are placed by anchor. Drawing follows creation order, so the order of the builder calls
 * decides what overlaps what. The finished page is inactive, and the same builder also serves as a
 * template.
 */
#include "scene/ui/HomeScreenLayout.h"

#include <array>

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/PopupScreenHome.h"
#include "ui/SafeAreaPanel.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

inline constexpr Vec2 BOTTOM_RIGHT_ANCHOR{1.0f, 0.0f};

// The upper part, measured from the top edge of the safe area.
constexpr float SETTINGS_Y = -250.0f;
// Offsets from a right-hand anchor are negative to point inwards; this one carries its sign,
// whereas COLUMN_X is positive and is negated where the right column uses it.
constexpr float SETTINGS_X = -92.0f;
constexpr float LOGO_Y = -430.0f;
constexpr float BEST_Y = -712.0f;
constexpr float BEST_CAPTION_FONT = 28.0f;
constexpr float BEST_SCORE_FONT = 52.0f;
constexpr float BEST_TEXT_X = 40.0f;
// Side columns below the best score.
constexpr float COLUMN_Y = -900.0f;
constexpr float COLUMN_X = 112.0f;
constexpr float SIDE_CAPTION_FONT = 34.0f;
constexpr float SIDE_CAPTION_Y = -104.0f;
constexpr Vec2 BADGE_OFFSET{54.0f, 54.0f};
constexpr Vec2 CLOCK_OFFSET{52.0f, -40.0f};
// The album button sits under the right column.
constexpr float ALBUM_Y = -1130.0f;
// The fruit box in the middle of the page.
constexpr float SHOWCASE_Y = -60.0f;
constexpr float FRUIT_ICON_NATIVE = 128.0f;
// The two big buttons, measured from the bottom edge of the safe area.
constexpr float CONTINUE_Y = 640.0f;
constexpr float PLAY_Y = 450.0f;
// Pressing the disabled buttons shows they are not open yet without hiding them.
constexpr Color DISABLED_TINT{1.0f, 1.0f, 1.0f, 0.9f};

// One fruit of the showcase. `position` is relative to the box, and `size` is the wanted size in
// canvas units, not a scale factor.
struct ShowcaseSlot {
    int fruitIndex;
    Vec2 position;
    float size;
};
// Back row first, so the front fruits overlap the ones behind.
constexpr std::array<ShowcaseSlot, 7> SHOWCASE{{
    {3, {10.0f, 172.0f}, 104.0f},
    {1, {-215.0f, 56.0f}, 92.0f},
    {6, {-95.0f, 86.0f}, 164.0f},
    {5, {120.0f, 90.0f}, 156.0f},
    {9, {-168.0f, -58.0f}, 214.0f},
    {8, {206.0f, -64.0f}, 196.0f},
    {10, {30.0f, -48.0f}, 236.0f},
}};

// `disabled` is the sprite for the disabled state; it may be null for buttons without one, which
// still get the tint.
Button* MakeButton(Image& image, const Sprite* disabled = nullptr) {
    Button* button = ImageButton(image, disabled);
    button->disabledColor = DISABLED_TINT;
    return button;
}

Label* Caption(SceneObject& parent, const char* text) {
    Label* caption = TextNode(parent, "Caption", CENTER, {0.0f, SIDE_CAPTION_Y}, SIDE_CAPTION, text,
                              SIDE_CAPTION_FONT, palette::TEXT_DARK);
    return caption;
}

// The settings button sits directly under the safe area rather than in the title group, so moving
// or hiding that group leaves it in place.
void BuildTop(SceneObject& area, PopupScreenHome& home, Button** settingsButton) {
    const HomeSprites& art = HomeSprites::Get();
    Image* gear =
        NativeImage(area, "BtnSettingHome", TOP_RIGHT, {SETTINGS_X, SETTINGS_Y}, art.gear);
    Button* settings = MakeButton(*gear);
    // The template builds the page without asking for this button, so the pointer may be null.
    if (settingsButton) *settingsButton = settings;

    SceneObject* title = Stretch(area, "TitleGroup");
    home.titleGroup = title->GetComponent<RectTransform>();
    NativeImage(*title, "Logo", TOP, {0.0f, LOGO_Y}, art.logo)->raycastTarget = false;
    Image* best = NativeImage(*title, "BestScore", TOP, {0.0f, BEST_Y}, art.bestPanel);
    best->raycastTarget = false;
    TextNode(best->Owner(), "Caption", CENTER, {BEST_TEXT_X, 26.0f}, {300.0f, 36.0f}, "BEST",
             BEST_CAPTION_FONT, palette::TEXT_SOFT);
    home.bestScoreText = TextNode(best->Owner(), "BestScoreText", CENTER, {BEST_TEXT_X, -14.0f},
                                  {300.0f, 60.0f}, "0", BEST_SCORE_FONT, palette::TEXT_DARK);
}

void BuildColumns(SceneObject& area, PopupScreenHome& home) {
    const HomeSprites& art = HomeSprites::Get();
    SceneObject* left = Node(area, "LeftGroups", TOP_LEFT, {COLUMN_X, COLUMN_Y}, {200.0f, 220.0f});
    home.leftGroups = left->GetComponent<RectTransform>();
    Image* reward = NativeImage(*left, "BtnDailyReward", CENTER, {}, art.dailyReward);
    home.btnDailyReward = MakeButton(*reward, &art.dailyRewardDisabled);
    Caption(reward->Owner(), "Daily");
    home.dailyRewardNoti =
        NativeImage(reward->Owner(), "Noti", CENTER, BADGE_OFFSET, art.noticeBadge);
    // The badge overlaps the button; with raycastTarget off it does not take presses meant for the
    // button.
    home.dailyRewardNoti->raycastTarget = false;

    SceneObject* right =
        Node(area, "RightGroups", TOP_RIGHT, {-COLUMN_X, COLUMN_Y}, {200.0f, 220.0f});
    home.rightGroups = right->GetComponent<RectTransform>();
    Image* challenge = NativeImage(*right, "BtnDailyChallenge", CENTER, {}, art.dailyChallenge);
    home.btnDailyChallenge = MakeButton(*challenge, &art.dailyChallengeDisabled);
    Caption(challenge->Owner(), "Challenge");
    home.dailyChallengeNoti =
        NativeImage(challenge->Owner(), "Noti", CENTER, BADGE_OFFSET, art.noticeBadge);
    home.dailyChallengeNoti->raycastTarget = false;
    home.dailyChallengeUnavailableImage =
        NativeImage(challenge->Owner(), "Unavailable", CENTER, CLOCK_OFFSET, art.clockBadge);
    home.dailyChallengeUnavailableImage->raycastTarget = false;

    // The album button hangs from the safe area, not from the right group, so it lines up with the
    // column but does not move with it.
    Image* album = NativeImage(area, "BtnOpenAlbum", TOP_RIGHT, {-COLUMN_X, ALBUM_Y}, art.album);
    home.btnOpenAlbum = MakeButton(*album, &art.albumDisabled);
    Caption(album->Owner(), "Album");
    home.albumNotiImage =
        NativeImage(album->Owner(), "Noti", CENTER, BADGE_OFFSET, art.noticeBadge);
    home.albumNotiImage->raycastTarget = false;
}

void BuildShowcase(SceneObject& area, PopupScreenHome& home) {
    const HomeSprites& art = HomeSprites::Get();
    Image* box = NativeImage(area, "FruitShowcase", CENTER, {0.0f, SHOWCASE_Y}, art.showcaseBox);
    box->raycastTarget = false;
    home.showcaseGroup = box->Owner().GetComponent<RectTransform>();
    for (const ShowcaseSlot& slot : SHOWCASE) {
        // The holder has no size of its own and only carries place and scale: size 236 gives 236 /
        // 128, about 1.84, and size 92 gives about 0.72. The icon below it keeps its native
        // rectangle and a scale of its own.
        SceneObject* holder = Node(box->Owner(), "Fruit", CENTER, slot.position, {});
        Scale(*holder, slot.size / FRUIT_ICON_NATIVE);
        SceneObject* icon =
            Node(*holder, "Icon", CENTER, {}, {FRUIT_ICON_NATIVE, FRUIT_ICON_NATIVE});
        auto* image = icon->AddComponent<Image>();
        // No sprite is set here; the page receives each Image together with its fruit index.
        // preserveAspect keeps a picture that is not square from being stretched to the 128 x 128
        // rectangle.
        image->preserveAspect = true;
        image->raycastTarget = false;
        home.fruitShowcase.push_back({image, slot.fruitIndex});
    }
}

void BuildPlayButtons(SceneObject& area, PopupScreenHome& home) {
    const HomeSprites& art = HomeSprites::Get();
    Image* resume =
        NativeImage(area, "BtnContinueGame", BOTTOM, {0.0f, CONTINUE_Y}, art.continueButton);
    home.btnContinueGame = MakeButton(*resume);
    // Hidden at first, as nothing here knows whether there is a game to continue.
    resume->Owner().SetActive(false);
    Image* play = NativeImage(area, "BtnNewGame", BOTTOM, {0.0f, PLAY_Y}, art.playButton);
    home.btnNewGame = MakeButton(*play);
}

}  // namespace

PopupScreenHome* BuildHomeScreen(SceneObject& root, Button** settingsButton) {
    // The root may arrive with or without a RectTransform; it needs one before it can be
    // stretched.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* home = root.AddComponent<PopupScreenHome>();

    SceneObject* panel = Stretch(root, "MainPanel");
    home->mainPanel = panel;
    SceneObject* background = Stretch(*panel, "BackGround");
    home->backGround = background->AddComponent<Image>();
    home->backGround->sprite = HomeSprites::Get().background;

    // Created after the background, so its contents are drawn over it. The background stays
    // outside the safe area and fills the page to the edges.
    SceneObject* area = Stretch(*panel, "SafeArea");
    area->AddComponent<SafeAreaPanel>();
    BuildTop(*area, *home, settingsButton);
    BuildShowcase(*area, *home);
    BuildColumns(*area, *home);
    BuildPlayButtons(*area, *home);

    root.SetActive(false);
    return home;
}

Template HomeScreenTemplate() {
    return {"PopupScreenHome", [](SceneObject& root) { BuildHomeScreen(root); }};
}

}  // namespace vyr
