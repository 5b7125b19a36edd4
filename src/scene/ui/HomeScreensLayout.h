#pragma once

namespace vyr {

class PopupQuitConfirm;
class PopupScreenHome;
class PopupSettingHome;
class PopupSettingInGame;
class SceneObject;
class ScreenInGame;
class ScreenUI;
class UIGroup;

/// The screens around the game that the scene adds to the UI canvas, in two steps because
/// children of the canvas are drawn in order: the pages right after the in-game screen (they
/// cover it), the popups last (above everything).
struct HomeScreensLayout {
    /// The home page and the bottom bar, wired into `ui` (the bar, its tabs, the home settings
    /// button); the bar's collection tab opens `collection` (a page already on the canvas) when
    /// given. `inGame`, when given, hides the pages whenever a game starts.
    static PopupScreenHome* BuildPages(SceneObject& canvas, UIGroup& ui, ScreenInGame* inGame,
                                       ScreenUI* collection = nullptr);
    /// The in-game menu, the quit confirmation and the back key.
    struct Popups {
        PopupSettingInGame* menu = nullptr;
        PopupQuitConfirm* quitConfirm = nullptr;
    };
    static Popups BuildPopups(SceneObject& canvas);
    /// The home settings; built after the currency bar, whose page it covers with its dim.
    static PopupSettingHome* BuildSettings(SceneObject& canvas);
};

}  // namespace vyr
