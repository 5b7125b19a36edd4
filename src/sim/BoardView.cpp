/*
 * Takes a snapshot of the running game as plain values that a bot can reason about. `Observe`
 * starts from a view with default values, then overwrites what it can read from the theme, the
 * container's colliders, the dropper and the fruits. A missing object leaves its default in place,
 * so the result is usable even for a partly built scene. The size and score lookups afterwards
 * need only the snapshot.
 */
#include "sim/BoardView.h"

#include "config/GameConfig.h"
#include "config/ThemeConfig.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/UserControl.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

int Index(TypeFruit type) {
    return static_cast<int>(type);
}

// Guards the array accesses: valid indexes run from 0 to `MAX_TYPE` inclusive, as the tables hold
// `MAX_TYPE` + 1 entries.
bool InTable(TypeFruit type) {
    return Index(type) >= 0 && Index(type) <= BoardView::MAX_TYPE;
}

void ReadTheme(BoardView& view) {
    if (!Pool::Has<GameConfig>()) return;
    const GameConfig* config = Pool::Get<GameConfig>();
    if (!config || !config->themeConfig) return;
    // Starts at 1 because kind 0 stands for no fruit; its size and score stay 0.
    for (int t = 1; t <= BoardView::MAX_TYPE; ++t) {
        const ThemeData* entry = config->themeConfig->FindDataFruit(static_cast<TypeFruit>(t));
        if (!entry) continue;
        view.radiusOf[t] = entry->objTemplate.radius;
        view.scoreOf[t] = entry->scoreGet;
    }
}

void ReadContainer(BoardView& view, const GamePlayGroup& field) {
    if (const BoxCollider* left = field.leftBox.Get()) {
        // A collider's position is taken as its centre, so half its width leads to the inner face:
        // a left wall centred at -5 and 1 wide gives -4.5. The right wall subtracts instead, and
        // the floor adds half its height.
        view.leftWall = left->Owner().transform.Position().x + left->WorldSize().x * 0.5f;
    }
    if (const BoxCollider* right = field.rightBox.Get()) {
        view.rightWall = right->Owner().transform.Position().x - right->WorldSize().x * 0.5f;
    }
    if (const BoxCollider* bottom = field.bottomBox.Get()) {
        view.floor = bottom->Owner().transform.Position().y + bottom->WorldSize().y * 0.5f;
    }
    if (const BoxCollider* top = field.topDeadBox.Get()) {
        // The line is the lower edge of the top box, the first part a rising pile meets.
        view.dangerLine = top->Owner().transform.Position().y - top->WorldSize().y * 0.5f;
    }
}

}  // namespace

BoardView BoardView::Observe(const GamePlayGroup& field, const UserControl& control) {
    BoardView view;
    ReadTheme(view);
    ReadContainer(view, field);
    // The dropper's range is symmetric about x = 0.
    view.minDropX = -control.maxDistance;
    view.maxDropX = control.maxDistance;
    if (const SceneObject* drop = field.spawnObj.Get()) view.dropY = drop->transform.Position().y;
    view.fruits.reserve(field.allFruit.size());
    for (const Fruit* fruit : field.allFruit) {
        // A fruit already marked as merged can still be in the list; counting it would show the
        // bot a fruit that is used up.
        if (!fruit || fruit->wasMerge) continue;
        view.fruits.push_back({fruit->typeFruit, fruit->Position().XY(), fruit->Radius()});
    }
    // With no fruit in hand, or no screen below, the kind stays `T0`, which callers read as
    // "none".
    if (const Fruit* held = field.currentFruit.Get()) view.held = held->typeFruit;
    if (const IScreenInGame* screen = field.ScreenInGame()) view.next = screen->TypeNextFruit();
    return view;
}

float BoardView::RadiusOf(TypeFruit type) const {
    // A kind outside the table gets radius 0, the same answer as a kind the theme lacks.
    return InTable(type) ? radiusOf[Index(type)] : 0.0f;
}

int BoardView::ScoreOf(TypeFruit type) const {
    return InTable(type) ? scoreOf[Index(type)] : 0;
}

}  // namespace vyr
