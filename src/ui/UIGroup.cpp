/*
 * Keeps the stack of screens by listening to the screens themselves. LocateGroup attaches
 * listeners to every screen's onShow and onHideDone, so the order, the current game state and the
 * focus follow even when a caller uses a screen's Show directly instead of ShowScreen. The order
 * lives in each screen's ShowOrder, and the front is worked out from it when needed rather than
 * stored here. Nearly every operation walks ListScreen, and the wiring must be done before the
 * first screen opens.
 */
#include "ui/UIGroup.h"

#include "gameplay/GamePlayGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/ICurrencyGroup.h"
#include "ui/NavigateButton.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenTypeName.h"
#include "ui/ScreenUI.h"

namespace vyr {

namespace {

using ScreenList = std::vector<WeakRef<ScreenUI>>;

}  // namespace

// The cache holds weak references, and each call copies the living screens into a new vector. A
// loop over the result therefore keeps its own list even when showing or hiding a screen leads to
// another ListScreen call.
std::vector<ScreenUI*> UIGroup::ListScreen() {
    const ScreenList* cached = SingleCreateIfNotExist<ScreenList>("ListScreen", [this] {
        ScreenList list;
        for (ScreenUI* screen : Owner().GetComponentsInChildren<ScreenUI>(true)) {
            list.emplace_back(screen);
        }
        return list;
    });
    std::vector<ScreenUI*> live;
    live.reserve(cached->size());
    for (const WeakRef<ScreenUI>& screen : *cached) {
        if (ScreenUI* s = screen.Get()) live.push_back(s);
    }
    return live;
}

UIGroup* UIGroup::Find() {
    return Pool::Has<UIGroup>() ? Pool::Get<UIGroup>() : nullptr;
}

void UIGroup::SetGameState(ScreenUI* screen) {
    if (!Pool::Has<GamePlayGroup>()) return;
    if (GamePlayGroup* gamePlay = Pool::Get<GamePlayGroup>()) gamePlay->GameState = screen;
}

void UIGroup::LocateGroup() {
    // Registered before the screens are located, so that Find already returns this group to code
    // run from LocateScreen.
    Pool::Set<UIGroup>(this);
    LocateScreens();
    WireScreens();
}

void UIGroup::Start() {
    if (!m_Located) LocateGroup();
}

void UIGroup::LocateScreens() {
    m_Located = true;
    for (ScreenUI* screen : ListScreen()) screen->LocateScreen();
}

void UIGroup::WireScreens() {
    // LocateGroup may run again; a second pass would add each listener twice and handle every show
    // and hide two times.
    if (m_Wired) return;
    m_Wired = true;
    // The listeners are stored in the screens and the button, which may outlive this group, so
    // they hold weak references and do nothing once their target is gone.
    WeakRef<UIGroup> self(this);
    for (ScreenUI* screen : ListScreen()) {
        WeakRef<ScreenUI> shown(screen);
        screen->onShow.Add([self, shown] {
            if (self && shown) self->OnScreenShown(shown.Get());
        });
        screen->onHideDone.Add([self] {
            if (self) self->OnScreenHideDone();
        });
    }
    if (buttonSettingHome) {
        buttonSettingHome->onClick.RemoveAllListeners();
        buttonSettingHome->onClick.AddListener([self] {
            if (!self) return;
            if (ScreenUI* settings = self->FindScreen("PopupSettingHome")) settings->Show();
        });
    }
}

void UIGroup::OnScreenShown(ScreenUI* screen) {
    // The order is the count of shown screens at this moment, not a running number, so a value can
    // come up again after a screen in the middle has closed.
    screen->SetShowOrder(CountScreenShowing());
    SetGameState(screen);
    for (ScreenUI* other : ListScreen()) {
        if (other != screen && other->IsShow()) other->LostFocus();
    }
}

void UIGroup::OnScreenHideDone() {
    // With nothing shown the front stays where it was.
    if (ScreenUI* front = FrontMostShown()) {
        SetGameState(front);
        front->HaveFocus();
    }
}

ScreenUI* UIGroup::FrontMostShown() {
    ScreenUI* front = nullptr;
    for (ScreenUI* screen : ListScreen()) {
        // The strict comparison settles equal orders: with 1, 3 and 3 the first screen holding 3
        // stays in front.
        if (screen->IsShow() && (!front || screen->ShowOrder() > front->ShowOrder()))
            front = screen;
    }
    return front;
}

void UIGroup::ShowScreen(ScreenUI* screen) {
    if (!screen) return;
    if (screen->isHideAllOtherScreen) {
        // Hiding comes before Show because OnScreenShown numbers the new screen by how many are
        // shown then. This call includes the target itself: if it is already open, it is closed
        // and shown again.
        HideAllScreens();
    } else {
        for (const WeakRef<ScreenUI>& s : screen->listHideNoEffect) HideScreen(s.Get(), false);
        for (const WeakRef<ScreenUI>& s : screen->listHideHaveEffect) HideScreen(s.Get(), true);
    }
    screen->Show();
}

void UIGroup::HideScreen(ScreenUI* screen, bool isUseEffect) {
    // The hide lists hold weak references, so an entry whose screen was destroyed arrives here as
    // null.
    if (!screen || !screen->IsShow()) return;
    if (isUseEffect) {
        screen->Hide();
    } else {
        screen->SetActive(false);
    }
    screen->SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
    for (ScreenUI* screen : ListScreen()) HideScreen(screen, false);
}

int UIGroup::CountScreenShowing() {
    int count = 0;
    for (ScreenUI* screen : ListScreen()) count += screen->IsShow() ? 1 : 0;
    return count;
}

bool UIGroup::IsPauseGame() {
    for (ScreenUI* screen : ListScreen()) {
        if (screen->IsShow() && screen->IS_PAUSE_GAME()) return true;
    }
    return false;
}

void UIGroup::UpdateCurrencyBar() {
    // The in-game counter stays on under the pages: a change made there (hammers spent in the
    // album) must reach it too.
    if (vyr::ScreenInGame* screen = ScreenInGame(); screen && screen->claimCurrencyGroup) {
        screen->claimCurrencyGroup->UpdateCurrency();
    }
    if (!topCurrencyBar) return;
    // Passing true includes inactive groups, so a bar that is switched off has current amounts
    // when it comes back.
    for (ICurrencyGroup* group : topCurrencyBar->GetComponentsInChildren<ICurrencyGroup>(true)) {
        group->UpdateCurrency();
    }
}

void UIGroup::UpdateHomeBarUI(bool show) {
    if (topCurrencyBar) topCurrencyBar->SetActive(show);
    if (bottomBar) bottomBar->Owner().SetActive(show);
}

NavigateButton* UIGroup::GetNavigateButton(const ScreenUI* screen) const {
    for (NavigateButton* tab : navigateButtons) {
        // The check on screen matters: a tab whose page is unset or destroyed gives null, and
        // would otherwise match a null argument.
        if (tab && screen && tab->screen.Get() == screen) return tab;
    }
    return nullptr;
}

Vec2 UIGroup::GetLocalAnchoredPos(const RectTransform& localRect, Vec3 worldPos) {
    const Vec3 local = localRect.Owner().transform.InverseTransformPoint(worldPos);
    return {local.x, local.y};
}

// The class needs its namespace here, since inside UIGroup the bare name means this method.
vyr::ScreenInGame* UIGroup::ScreenInGame() {
    return GetScreen<vyr::ScreenInGame>();
}

ScreenUI* UIGroup::FindScreen(std::string_view typeName) {
    for (ScreenUI* screen : ListScreen()) {
        // typeid on the dereferenced pointer gives the object's actual class, so a derived screen
        // is not found under the name of its base.
        if (ScreenTypeName(typeid(*screen)) == typeName) return screen;
    }
    return nullptr;
}

}  // namespace vyr
