/*
 * Builds the object tree of the play screen and wires its parts into the fields of one
 * ScreenInGame component. The root is stretched first, then the world-space combo pictures, the
 * HUD inside a safe area and finally the pick prompt are added below it. Each build step receives
 * the same screen object and fills its own share of the fields, so the component is complete only
 * after the last step. Creation order matters for the canvas parts, because later siblings cover
 * earlier ones, while the combo pictures are layered by sorting order instead. Parts that wait for
 * a game event start inactive, as does the root itself.
 */
#include "scene/ui/InGameScreenLayout.h"

#include <array>
#include <string>

#include "art/LightBurstArt.h"
#include "art/PanelPalette.h"
#include "gameplay/HelperType.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Application.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HudMetrics.h"
#include "scene/ui/HudSprites.h"
#include "scene/ui/UiNodes.h"
#include "services/BannerAdsUI.h"
#include "ui/BaseHelper.h"
#include "ui/SafeAreaPanel.h"
#include "ui/ScreenInGame.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace hud_metrics;

// Top row, measured from the top edge of the canvas.
constexpr float TOP_ROW_Y = -136.0f;
constexpr float MENU_X = 98.0f;
constexpr float NEXT_X = -112.0f;
constexpr float SCORE_FONT = 88.0f;
constexpr float BEST_FONT = 32.0f;
constexpr float CAPTION_FONT = 30.0f;
constexpr float GOAL_FONT = 46.0f;
// The evolution strip under the top row.
constexpr float STRIP_Y = -318.0f;
// An odd count puts the middle slot exactly on the strip's centre: with 11 slots, slot 6 stands at
// x = 0.
constexpr int STRIP_SLOTS = 11;
constexpr float STRIP_SLOT_SPACING = 88.0f;
// Fruit icons are painted 128 units square (their native size); the strip shows them smaller.
constexpr float FRUIT_ICON_NATIVE = 128.0f;
constexpr float STRIP_ICON_SIZE = 78.0f;
constexpr float NEXT_ICON_SIZE = 116.0f;
// Helper buttons along the bottom edge, in the screen's field order Bomb, Clear, Upgrade, Shake.
constexpr float HELPER_ROW_Y = 150.0f;
// Must stay above HIT_SIZE or neighbouring press areas overlap; 236 against 190 leaves 46 units
// between them.
constexpr float HELPER_SPACING = 236.0f;
constexpr float HIT_SIZE = 190.0f;
// From the button's centre. Half of HIT_SIZE is 95, so a badge centre lies 37 units inside the
// right and top edges of the press area.
constexpr Vec2 BADGE_OFFSET{58.0f, 58.0f};
constexpr float BADGE_FONT = 34.0f;
// The pick prompt under the strip.
constexpr float PROMPT_Y = -452.0f;
constexpr float PROMPT_FONT = 58.0f;
// Subtracted from PROMPT_Y, so the hint moves with the prompt: -452 - 74 = -526.
constexpr float HINT_BELOW_PROMPT = 74.0f;
constexpr float HINT_FONT = 34.0f;
// Developer buttons at the left edge.
constexpr float DEV_X = 96.0f;
constexpr float DEV_Y = 110.0f;
// Combo light burst: world size of its pictures relative to their drawing.
constexpr float LIGHT_SCALE = 1.1f;

// What differs between the helper buttons. The type selects the pictures, the name becomes the
// object's name and the text is handed to BaseHelper. Both strings are bare pointers, so they must
// outlive the table, as literals do.
struct HelperSlot {
    HelperType type;
    const char* name;
    const char* popupText;
};
// The position in this table sets both the place in the row, left to right, and the screen field
// that receives the button. Reordering it means changing the index assignments at the end of
// BuildHelpers as well.
constexpr std::array<HelperSlot, 4> HELPER_SLOTS{{
    {HelperType::Bomb, "HelperBomb", "Pop any fruit you pick"},
    {HelperType::Clear, "HelperClear", "Clear away the small fruits"},
    {HelperType::Upgrade, "HelperUpgrade", "Turn a fruit into the next"},
    {HelperType::Shake, "HelperShake", "Shake the box, fruits jump!"},
}};

// Adds the menu button, the score card, the goal card and the next-fruit card. The score and goal
// cards share one position and one background, so they are meant to be shown one at a time; the
// goal card starts hidden.
void BuildTopRow(SceneObject& root, ScreenInGame& screen) {
    const HudSprites& art = HudSprites::Get();
    Image* menu = NativeImage(root, "BtnMenu", TOP_LEFT, {MENU_X, TOP_ROW_Y}, art.menuButton);
    screen.btnMenu = menu->Owner().AddComponent<Button>();

    Image* score = NativeImage(root, "ScoreObj", TOP, {0.0f, TOP_ROW_Y}, art.scorePanel);
    screen.scoreObj = &score->Owner();
    screen.currentScore = TextNode(*screen.scoreObj, "CurrentScore", CENTER, {0.0f, 26.0f},
                                   {SCORE_PANEL.x, 100.0f}, "0", SCORE_FONT, palette::TEXT_DARK);
    // A child of the score card, so hiding scoreObj takes the best score away with it.
    Image* pill = NativeImage(*screen.scoreObj, "BestPill", CENTER, {0.0f, -52.0f}, art.bestPill);
    screen.bestScore = TextNode(pill->Owner(), "BestScore", CENTER, {0.0f, 1.0f},
                                {BEST_PILL.x, BEST_PILL.y}, "BEST: 0", BEST_FONT, Color::White());

    Image* goal = NativeImage(root, "ChallengeGoalObj", TOP, {0.0f, TOP_ROW_Y}, art.scorePanel);
    screen.challengeGoalObj = &goal->Owner();
    screen.challengeGoalText =
        TextNode(goal->Owner(), "ChallengeGoalText", CENTER, {0.0f, 42.0f}, {SCORE_PANEL.x, 60.0f},
                 "Goal: 0", GOAL_FONT, palette::TEXT_DARK);
    SceneObject* fruitSlot = Node(goal->Owner(), "FruitSlot", CENTER, {-48.0f, -36.0f}, {});
    // The scale sits on the slot and not on the icon, which keeps its native 128 units and an
    // untouched scale of its own: 128 * (78 / 128) shows as 78 units.
    Scale(*fruitSlot, STRIP_ICON_SIZE / FRUIT_ICON_NATIVE);
    SceneObject* fruitIcon = Node(*fruitSlot, "DailyChallengeCurrentFruitIcon", CENTER, {},
                                  {FRUIT_ICON_NATIVE, FRUIT_ICON_NATIVE});
    screen.dailyChallengeCurrentFruitIcon = fruitIcon->AddComponent<Image>();
    // Keeps a picture that is not square from being stretched to the square box.
    screen.dailyChallengeCurrentFruitIcon->preserveAspect = true;
    screen.dailyChallengeCurrentMergedText =
        TextNode(goal->Owner(), "DailyChallengeCurrentMergedText", CENTER, {40.0f, -36.0f},
                 {120.0f, 70.0f}, "0", GOAL_FONT, palette::TEXT_DARK);
    goal->Owner().SetActive(false);

    Image* next = NativeImage(root, "NextFruit", TOP_RIGHT, {NEXT_X, TOP_ROW_Y}, art.nextPanel);
    TextNode(next->Owner(), "Caption", CENTER, {0.0f, 66.0f}, {NEXT_PANEL.x, 40.0f}, "NEXT",
             CAPTION_FONT, palette::TEXT_SOFT);
    SceneObject* nextSlot = Node(next->Owner(), "NextSlot", CENTER, {0.0f, -16.0f}, {});
    // The same slot arrangement as for the goal fruit, at a larger size: 116 / 128 gives a scale
    // of about 0.91.
    Scale(*nextSlot, NEXT_ICON_SIZE / FRUIT_ICON_NATIVE);
    SceneObject* nextIcon =
        Node(*nextSlot, "ImageNextFruit", CENTER, {}, {FRUIT_ICON_NATIVE, FRUIT_ICON_NATIVE});
    screen.imageNextFruit = nextIcon->AddComponent<Image>();
    // No picture until the first fruit is chosen.
    nextIcon->SetActive(false);
}

// Lays out the row of fruit icons and leaves their pictures unset; the screen reaches them through
// fruitMergeTutIcons.
void BuildStrip(SceneObject& root, ScreenInGame& screen) {
    Image* strip =
        NativeImage(root, "EvolutionStrip", TOP, {0.0f, STRIP_Y}, HudSprites::Get().stripPanel);
    // Centres the row: the 11 slots span 10 gaps, so the first centre is -88 * 10 / 2 = -440 and
    // the last is +440.
    const float first = -STRIP_SLOT_SPACING * (STRIP_SLOTS - 1) * 0.5f;
    for (int i = 0; i < STRIP_SLOTS; ++i) {
        const std::string n = std::to_string(i + 1);
        SceneObject* slot =
            Node(strip->Owner(), "Slot" + n, CENTER, {first + i * STRIP_SLOT_SPACING, 0.0f}, {});
        Scale(*slot, STRIP_ICON_SIZE / FRUIT_ICON_NATIVE);
        SceneObject* icon =
            Node(*slot, "FruitIcon" + n, CENTER, {}, {FRUIT_ICON_NATIVE, FRUIT_ICON_NATIVE});
        auto* image = icon->AddComponent<Image>();
        // The icons are for looking at only, so they must not take presses.
        image->raycastTarget = false;
        // Appended left to right, so index 0 is the icon named FruitIcon1. Object names count from
        // one, the list from zero.
        screen.fruitMergeTutIcons.push_back(image);
    }
}

// Builds one helper button with its badges and a filled-in BaseHelper, and returns the button
// because the screen's helper fields hold buttons. The x is measured from the centre of the row,
// the height from its top edge.
Button* BuildHelper(SceneObject& row, const HelperSlot& slot, float x) {
    const HudSprites& art = HudSprites::Get();
    // The picture arrays are ordered by helper kind, not by place in the row: Bomb stands first in
    // the row but second in the arrays. Indexing by the row position would swap the Bomb and Clear
    // faces.
    const auto kind = std::size_t(slot.type);
    SceneObject* node = Node(row, slot.name, TOP, {x, HELPER_ROW_Y}, {HIT_SIZE, HIT_SIZE});
    // A transparent surface takes the press over the whole button, badges included.
    ColorImage(*node, Color::Clear());
    Image* icon = NativeImage(*node, "Icon", CENTER, {}, art.helperAvailable[kind]);
    auto* button = node->AddComponent<Button>();
    // The node's own image is the transparent press surface, so the button's state colours are
    // directed to the visible icon instead.
    button->SetTargetGraphic(icon);
    // Nearly opaque, so a disabled button hardly fades; the unusable look has its own picture,
    // handed over as unAvailableSprite.
    button->disabledColor = {1.0f, 1.0f, 1.0f, 0.92f};

    Image* count = NativeImage(*node, "Count", CENTER, BADGE_OFFSET, art.countBadge);
    Label* countText = TextNode(count->Owner(), "Text", CENTER, {0.0f, 1.0f},
                                {BADGE_DIAMETER, BADGE_DIAMETER}, "0", BADGE_FONT, Color::White());
    // Occupies the same spot as the count badge. Both are left active here, and BaseHelper gets
    // both objects, so it can show either one.
    Image* plus = NativeImage(*node, "Plus", CENTER, BADGE_OFFSET, art.plusBadge);

    // Lets the screen open the button to touches meant for the fruits behind it.
    node->AddComponent<CanvasGroup>();
    auto* helper = node->AddComponent<BaseHelper>();
    helper->helperType = slot.type;
    helper->button = button;
    helper->plusIcon = &plus->Owner();
    helper->countIcon = &count->Owner();
    helper->countText = countText;
    helper->helperIcon = icon;
    helper->availableSprite = art.helperAvailable[kind];
    helper->unAvailableSprite = art.helperUnavailable[kind];
    helper->helperPopupIcon = art.helperAvailable[kind];
    helper->helperPopupText = slot.popupText;
    return button;
}

// Creates the row that carries the helper buttons, builds them evenly spaced and hands each to its
// screen field.
void BuildHelpers(SceneObject& root, ScreenInGame& screen) {
    // The row stands on the banner's room: the ads size the placeholder to the banner's height
    // when they start, which lifts the buttons clear of the banner strip.
    SceneObject* bannerRoom = root.GetScene().CreateObject("BannerRoom", &root);
    auto* room = bannerRoom->AddComponent<RectTransform>();
    // Full width along the bottom edge with no height yet. The bottom pivot makes the row grow
    // upwards, and the buttons hang on its top edge: at height 0 they stand 150 units up, at
    // height 100 they would stand at 250.
    room->anchorMin = {0.0f, 0.0f};
    room->anchorMax = {1.0f, 0.0f};
    room->pivot = {0.5f, 0.0f};
    room->sizeDelta = {0.0f, 0.0f};
    bannerRoom->AddComponent<BannerAdsUI>();
    // Four buttons span three gaps, hence half of three: the centres are -354, -118, 118 and 354.
    // The factor must change along with the number of slots.
    const float first = -HELPER_SPACING * 1.5f;
    std::array<Button*, 4> buttons{};
    for (std::size_t i = 0; i < HELPER_SLOTS.size(); ++i) {
        buttons[i] = BuildHelper(*bannerRoom, HELPER_SLOTS[i], first + float(i) * HELPER_SPACING);
    }
    // The indices follow HELPER_SLOTS: Bomb, Clear, Upgrade, Shake.
    screen.explosiveHelper = buttons[0];
    screen.clearHelper = buttons[1];
    screen.upgradeHelper = buttons[2];
    screen.shakeHelper = buttons[3];
}

Button* DevButton(SceneObject& root, const char* name, const char* text, float y) {
    Image* image = NativeImage(root, name, LEFT, {DEV_X, y}, HudSprites::Get().devButton);
    TextNode(image->Owner(), "Text", CENTER, {}, DEV_BUTTON, text, 30.0f, Color::White());
    return image->Owner().AddComponent<Button>();
}

// The part of the screen clear of notches and home bars; the HUD lives inside it.
SceneObject* SafeArea(SceneObject& root, const char* name) {
    SceneObject* area = Stretch(root, name);
    area->AddComponent<SafeAreaPanel>();
    return area;
}

// Builds the dim overlay and the two lines of text above it, all hidden. The overlay spans the
// root itself so that it reaches the screen edges, while the texts stay inside a safe area of
// their own, created later so that they lie on top.
void BuildPickPrompt(SceneObject& root, ScreenInGame& screen) {
    // Over the whole screen, the HUD included, but under the prompt.
    SceneObject* dim = Stretch(root, "SelectFruitHelperBlackPanel");
    screen.selectFruitHelperBlackPanel = ColorImage(*dim, palette::PICK_OVERLAY);
    // The pick itself is a press on a fruit in the world: the overlay must let it through.
    screen.selectFruitHelperBlackPanel->raycastTarget = false;
    dim->SetActive(false);
    SceneObject* area = SafeArea(root, "PromptArea");
    screen.selectFruitHelperText =
        TextNode(*area, "SelectFruitHelperText", TOP, {0.0f, PROMPT_Y}, {1000.0f, 90.0f},
                 "PICK A FRUIT TO POP!", PROMPT_FONT, Color::White());
    screen.selectFruitHelperText->Owner().SetActive(false);
    screen.cancelPickHint =
        TextNode(*area, "CancelPickHint", TOP, {0.0f, PROMPT_Y - HINT_BELOW_PROMPT},
                 {1000.0f, 60.0f}, "Tap the helper again to cancel", HINT_FONT, Color::White());
    screen.cancelPickHint->Owner().SetActive(false);
}

// Adds a picture drawn in the world pass instead of on the canvas. Its layer comes from the
// sorting order alone, so callers must choose orders that do not clash.
SpriteRenderer* WorldSprite(SceneObject& parent, const char* name, const Sprite& sprite,
                            int order) {
    SceneObject* node = parent.GetScene().CreateObject(name, &parent);
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

// Builds the light burst and the banner picture as two separate children of the root, both
// inactive. The shared position is set as a local one and equals the world point only while the
// root keeps an identity transform.
void BuildCombo(SceneObject& root, ScreenInGame& screen, const InGameScreenOptions& options) {
    const HudSprites& art = HudSprites::Get();
    SceneObject* light = root.GetScene().CreateObject("ComboBoneEffect", &root);
    light->transform.SetLocalPosition(options.comboBannerPosition);
    light->transform.SetLocalScale({LIGHT_SCALE, LIGHT_SCALE, 1.0f});
    const int order = options.comboSortingOrder;
    // The burst takes the three orders just below the banner: with the default of 200, the back
    // rays get 197, the glow 198, the front rays 199 and the banner 200. Anything meant to stay
    // under the burst needs an order below 197.
    WorldSprite(*light, hud::LIGHT_FX_RAYS_BACK, art.lightRaysBack, order - 3);
    WorldSprite(*light, hud::LIGHT_FX_GLOW, art.lightGlow, order - 2);
    WorldSprite(*light, hud::LIGHT_FX_RAYS, art.lightRays, order - 1);
    screen.comboBoneEffect = light->AddComponent<SkeletonAnimation>(hud::LightFxData());
    light->SetActive(false);

    // Attached to the root rather than to the light, so the burst's scale and active state do not
    // touch the banner. Its sprite is empty until one is assigned.
    SpriteRenderer* banner = WorldSprite(root, "ComboTextInGame", Sprite{}, order);
    banner->Owner().transform.SetLocalPosition(options.comboBannerPosition);
    screen.comboTextInGame = banner;
    banner->Owner().SetActive(false);
}

}  // namespace

ScreenInGame* BuildInGameScreen(SceneObject& root, const InGameScreenOptions& options) {
    // The root may arrive with a RectTransform already, for example inside a larger template, so
    // one is added only when it is missing.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* screen = root.AddComponent<ScreenInGame>();
    BuildCombo(root, *screen, options);
    SceneObject* hud = SafeArea(root, "SafeArea");
    BuildTopRow(*hud, *screen);
    BuildStrip(*hud, *screen);
    BuildHelpers(*hud, *screen);
    // An explicit option wins in either direction: false leaves the buttons out of a development
    // build, true adds them elsewhere. Without them, both screen fields keep their initial values.
    if (options.developerButtons.value_or(Application::IsDevelopment())) {
        screen->btnLevelWin = DevButton(*hud, "BtnLevelWin", "WIN", DEV_Y);
        // 90 units below the win button, at y = 20.
        screen->btnLevelLose = DevButton(*hud, "BtnLevelLose", "LOSE", DEV_Y - 90.0f);
    }
    // Comes after the whole HUD, because the overlay has to cover it.
    BuildPickPrompt(root, *screen);
    root.SetActive(false);
    return screen;
}

// The options are captured by value, so the template can be run long after the caller's object is
// gone.
Template InGameScreenTemplate(InGameScreenOptions options) {
    return {"ScreenInGame", [options](SceneObject& root) { BuildInGameScreen(root, options); }};
}

}  // namespace vyr
