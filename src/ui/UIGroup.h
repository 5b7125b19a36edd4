#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/EventInterfaces.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Object.h"

namespace vyr {

class Button;
class Canvas;
class Label;
class NavigateButton;
class RectTransform;
class SceneObject;
class ScreenInGame;
class ScreenUI;

/// The UI root, on the canvas object: finds every screen under it (inactive ones included),
/// registers each under its own type, and runs the stack. Showing a screen puts it in front
/// (`ShowOrder` = the number of screens shown, `GamePlayGroup::GameState` = the screen) and
/// takes focus from every other shown screen; the end of a hide transition hands the front
/// and focus to the shown screen with the highest `ShowOrder` (ties: the earliest in the
/// hierarchy). Registered in `Pool` when the event bus locates the groups. Main thread only.
class UIGroup : public _BaseBehaviour, public IGroup {
public:
    /// The engine's canvas; it also does the canvas scaling, so `canvasScaler` names it too.
    Canvas* canvas = nullptr;
    Canvas* canvasScaler = nullptr;
    /// The object of the input event system (the routing itself is process-wide).
    SceneObject* eventSystem = nullptr;
    Label* textHello = nullptr;
    /// The bottom navigation bar.
    RectTransform* bottomBar = nullptr;
    /// The top currency bar's object; its currency groups are the `ICurrencyGroup`s below it.
    SceneObject* topCurrencyBar = nullptr;
    /// Opens the home settings popup.
    Button* buttonSettingHome = nullptr;
    /// The tab buttons of the bottom bar.
    std::vector<NavigateButton*> navigateButtons;

    /// Every screen under this object, inactive ones included, depth first; collected on
    /// first use, cached under "ListScreen" and never refreshed. Destroyed screens drop out.
    std::vector<ScreenUI*> ListScreen();

    /// Bus hook: registers this group in `Pool`, locates every screen, then wires the stack
    /// listeners and the home settings button (once), so that screens shown in the bus's
    /// start phase are already in the stack.
    void LocateGroup() override;
    /// Fallback for a scene without a bus: locates and wires at the start.
    void Start() override;

    /// Hides what the screen asks for (all screens at once, or its two hide lists), then
    /// shows it. Null is ignored.
    void ShowScreen(ScreenUI* screen);
    /// A shown screen is hidden (with its effect, or at once) and its ShowOrder reset to 0;
    /// a hidden one is left alone.
    void HideScreen(ScreenUI* screen, bool isUseEffect);
    /// Every screen hidden at once.
    void HideAllScreens();
    /// Screens whose IsShow is true.
    int CountScreenShowing();
    /// At least one shown screen pauses the game.
    bool IsPauseGame();
    /// Every currency group of the top currency bar shows its amount again.
    void UpdateCurrencyBar();
    /// The top currency bar and the bottom bar on or off together.
    void UpdateHomeBarUI(bool show);
    /// The first tab of `navigateButtons` whose page is `screen`, or null.
    NavigateButton* GetNavigateButton(const ScreenUI* screen) const;
    /// A world position in the local space of `localRect`, x and y only.
    static Vec2 GetLocalAnchoredPos(const RectTransform& localRect, Vec3 worldPos);

    /// The registered in-game screen, or null.
    vyr::ScreenInGame* ScreenInGame();
    /// The registered screen of type T, or null; never logs.
    template <class T>
    static T* GetScreen() {
        static_assert(std::is_base_of_v<ScreenUI, T>);
        return Pool::Has<T>() ? Pool::Get<T>() : nullptr;
    }
    /// The first screen of `ListScreen` whose class is named `typeName` (without namespace),
    /// or null: reaches screens whose classes this layer does not know.
    ScreenUI* FindScreen(std::string_view typeName);

    /// The registered group, or null; never logs.
    static UIGroup* Find();
    /// `GamePlayGroup::GameState` = screen, when a play field is registered.
    static void SetGameState(ScreenUI* screen);

private:
    void LocateScreens();
    void WireScreens();
    void OnScreenShown(ScreenUI* screen);
    void OnScreenHideDone();
    ScreenUI* FrontMostShown();

    bool m_Located = false;
    bool m_Wired = false;
};

}  // namespace vyr
