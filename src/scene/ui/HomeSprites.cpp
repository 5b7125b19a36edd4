/*
 * Paints the pictures for the home page, bottom bar and menus and keeps them in one shared set.
 * The first call to Get runs Paint, which fills a HomeSprites in three passes, and later calls
 * return the same object. The painters return textures sized mainly from home_metrics, and Ui
 * wraps them as sprites.
 */
#include "scene/ui/HomeSprites.h"

#include "art/CandyPalette.h"
#include "art/HomeArt.h"
#include "platform/ui/Image.h"
#include "scene/ui/HomeMetrics.h"

namespace vyr {

namespace {

using namespace home_metrics;
using namespace home_art;

// Uses the pixels-per-unit value of Image, so that a picture's native size in canvas units equals
// the size it was painted at.
Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

void PaintHome(HomeSprites& s) {
    // Painted at half the 1080 x 1920 reference on both axes, a quarter of the pixels; the home
    // page stretches it over the whole panel.
    s.background = Ui(DrawHomeBackground(BACKGROUND_PAINT));
    s.logo = Ui(DrawLogo(LOGO));
    s.playButton = Ui(DrawTextButton(PLAY_BUTTON, palette::GREEN, "PLAY", Glyph::Play));
    s.continueButton =
        Ui(DrawTextButton(CONTINUE_BUTTON, palette::ORANGE, "CONTINUE", Glyph::Replay));
    s.bestPanel = Ui(DrawBestPanel(BEST_PANEL));
    s.showcaseBox = Ui(DrawShowcaseBox(SHOWCASE_BOX));
    s.dailyReward = Ui(DrawGlyphDisc(SIDE_DIAMETER, palette::PINK, Glyph::Calendar));
    // The disabled picture differs from the normal one only in the last argument, so size and
    // colour have to be changed in both lines to keep the pair alike.
    s.dailyRewardDisabled = Ui(DrawGlyphDisc(SIDE_DIAMETER, palette::PINK, Glyph::Calendar, false));
    s.dailyChallenge = Ui(DrawGlyphDisc(SIDE_DIAMETER, palette::PURPLE, Glyph::Trophy));
    s.dailyChallengeDisabled =
        Ui(DrawGlyphDisc(SIDE_DIAMETER, palette::PURPLE, Glyph::Trophy, false));
    s.album = Ui(DrawGlyphDisc(SIDE_DIAMETER, palette::TEAL, Glyph::Book));
    s.albumDisabled = Ui(DrawGlyphDisc(SIDE_DIAMETER, palette::TEAL, Glyph::Book, false));
    s.gear = Ui(DrawGlyphDisc(GEAR_DIAMETER, palette::BLUE, Glyph::Gear));
    s.noticeBadge = Ui(DrawNoticeBadge(BADGE_DIAMETER));
    s.clockBadge = Ui(DrawGlyphBadge(CLOCK_DIAMETER, Glyph::Clock, palette::GREY));
}

void PaintBar(HomeSprites& s) {
    // The bar spans the full 1080 units of the reference width, so only its height is a named
    // size.
    s.bottomBar = Ui(DrawBottomBar({1080.0f, BAR_HEIGHT}));
    s.tabOn = Ui(DrawTabBackground(TAB_BACKGROUND, true));
    s.tabOff = Ui(DrawTabBackground(TAB_BACKGROUND, false));
    s.homeSelected = Ui(DrawTabIcon(TAB_ICON, Glyph::House, TabLook::Selected));
    s.homeUnselected = Ui(DrawTabIcon(TAB_ICON, Glyph::House, TabLook::Unselected));
    s.collectionSelected = Ui(DrawTabIcon(TAB_ICON, Glyph::Palette, TabLook::Selected));
    s.collectionUnselected = Ui(DrawTabIcon(TAB_ICON, Glyph::Palette, TabLook::Unselected));
    s.collectionDisabled = Ui(DrawTabIcon(TAB_ICON, Glyph::Palette, TabLook::Disabled));
    s.lockBadge = Ui(DrawGlyphBadge(LOCK_DIAMETER, Glyph::Lock, palette::GREY));
}

void PaintMenus(HomeSprites& s) {
    s.menuPanel = Ui(DrawPopupPanel(MENU_PANEL));
    s.menuTitle = Ui(DrawTitleRibbon(TITLE_RIBBON, "PAUSED"));
    s.resumeButton = Ui(DrawTextButton(MENU_BUTTON, palette::GREEN, "RESUME", Glyph::Play));
    s.replayButton = Ui(DrawTextButton(MENU_BUTTON, palette::BLUE, "REPLAY", Glyph::Replay));
    s.homeButton = Ui(DrawTextButton(MENU_BUTTON, palette::ORANGE, "HOME", Glyph::House));
    s.switchOn = Ui(DrawSwitchTrack(SWITCH_TRACK, true));
    s.switchOff = Ui(DrawSwitchTrack(SWITCH_TRACK, false));
    s.switchKnob = Ui(DrawSwitchKnob(SWITCH_KNOB));
    s.musicIcon = Ui(DrawSettingIcon(SETTING_ICON, Glyph::Music));
    s.soundIcon = Ui(DrawSettingIcon(SETTING_ICON, Glyph::Sound));
    s.vibrateIcon = Ui(DrawSettingIcon(SETTING_ICON, Glyph::Vibrate));
    s.closeButton = Ui(DrawCloseButton(CLOSE_DIAMETER));
    s.settingsPanel = Ui(DrawPopupPanel(SETTINGS_PANEL));
    s.settingsTitle = Ui(DrawTitleRibbon(TITLE_RIBBON, "SETTINGS"));
    s.privacyButton = Ui(DrawTextButton(MENU_BUTTON, palette::TEAL, "PRIVACY", Glyph::Lock));
    s.quitPanel = Ui(DrawPopupPanel(QUIT_PANEL));
    s.quitTitle = Ui(DrawTitleRibbon(TITLE_RIBBON, "QUIT"));
    s.quitYes = Ui(DrawTextButton(QUIT_BUTTON, palette::RED, "YES", Glyph::Power, false));
    s.quitNo = Ui(DrawTextButton(QUIT_BUTTON, palette::GREEN, "NO", Glyph::Play, false));
}

// The three passes write different fields, so their order does not matter; a field that no pass
// sets would stay a default Sprite.
HomeSprites Paint() {
    HomeSprites s;
    PaintHome(s);
    PaintBar(s);
    PaintMenus(s);
    return s;
}

}  // namespace

const HomeSprites& HomeSprites::Get() {
    // A function-local static is initialised once, even if several threads arrive together; the
    // first caller waits for all the painting.
    static const HomeSprites sprites = Paint();
    return sprites;
}

}  // namespace vyr
