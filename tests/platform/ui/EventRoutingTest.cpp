/*
 * Drives synthetic pointer input through the UI event system and checks who receives it: a button,
 * an event trigger, or the world handler behind the UI. Tests build boxes under `canvasObject`,
 * then press, move and release at canvas coordinates, which `Px` turns into pixels at half scale
 * in this setup, so x 800 arrives as 400. Input that is fed directly takes effect at the next
 * `Frame()`. Results are read from click counters, from event logs and from the `world` list,
 * which stays empty as long as UI elements take the presses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTree.h"

namespace vyr::test {
namespace {

// Gives the tests a world handler that logs what gets past the UI. An empty `world` at the end of
// a test therefore proves that no press, drag or release fell through.
class EventRoutingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Needed because the table test below calls `SetUp` again on the same fixture object, so
        // entries of one case must not leak into the next.
        world.clear();
        // The position is in pixels and cut to whole numbers: a press at canvas x 800 is logged as
        // "down@400".
        EventSystem::AddWorldHandler([this](PointerEventType type, const PointerEventData& d) {
            world.push_back(Name(type) + "@" + std::to_string(int(d.position.x)));
        });
    }
    static std::string Name(PointerEventType t) {
        switch (t) {
            case PointerEventType::PointerDown:
                return "down";
            case PointerEventType::PointerUp:
                return "up";
            case PointerEventType::PointerClick:
                return "click";
            case PointerEventType::BeginDrag:
                return "begin";
            case PointerEventType::Drag:
                return "drag";
            case PointerEventType::EndDrag:
                return "end";
        }
        // Reached only by a value outside the six above; the "?" then makes the comparison of the
        // log fail visibly.
        return "?";
    }
    std::vector<std::string> world;
};

// A covers x 200 to 400 and B covers 250 to 450, so x 350 hits both and x 220 only A. Moving one
// element at a time in the order shows which rule decides.
TEST_F(EventRoutingTest, TopMostGraphicTakesThePressBySiblingThenCanvasOrder) {
    int a = 0, b = 0, c = 0;
    Button* bottom = ButtonBox(canvasObject, "A", {300, 300}, {200, 200}, &a);
    ButtonBox(canvasObject, "B", {350, 300}, {200, 200}, &b);  // later sibling: on top
    Tap({350, 300});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Tap({220, 300});  // only A is there
    EXPECT_EQ(a, 1);

    // Reverses the sibling order without moving anything, so the same tap at 350 now goes to A.
    bottom->Owner().SetAsLastSibling();
    Tap({350, 300});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    // A canvas earlier in the hierarchy but with a higher sorting order is on top of both.
    SceneObject* overlayRoot = scene.CreateObject("Overlay");
    overlayRoot->SetSiblingIndex(0);
    Canvas* overlay = overlayRoot->AddComponent<Canvas>();
    overlay->sortingOrder = 5;
    ButtonBox(overlayRoot, "C", {350, 300}, {50, 50}, &c);
    Tap({350, 300});
    EXPECT_EQ(c, 1);
    // Below the main canvas now, so the tap that C took a moment ago reaches A again, its third
    // click.
    overlay->sortingOrder = -1;
    Tap({350, 300});
    EXPECT_EQ(c, 1);
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(world.empty());
}

TEST_F(EventRoutingTest, GroupsAndTargetsDecideWhetherTheTopElementTakesThePointer) {
    struct Case {
        const char* name;
        std::function<void(SceneObject* topParent, Button* top)> setup;
        // Expected clicks read as pairs: 0 and 1 means the top button took the tap, 1 and 0 that
        // it passed through to the bottom one, 0 and 0 that the top one swallowed it without
        // clicking.
        int bottomClicks, topClicks;
    } cases[] = {
        {"plain", [](SceneObject*, Button*) {}, 0, 1},
        {"group alpha 0 lets it through",
         [](SceneObject* p, Button*) { p->AddComponent<CanvasGroup>()->alpha = 0.0f; }, 1, 0},
        {"blocksRaycasts off lets it through",
         [](SceneObject* p, Button*) { p->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1,
         0},
        {"raycastTarget off lets it through",
         [](SceneObject*, Button* t) { t->Owner().GetComponent<Image>()->raycastTarget = false; },
         1, 0},
        {"group not interactable blocks without reacting",
         [](SceneObject* p, Button*) { p->AddComponent<CanvasGroup>()->interactable = false; }, 0,
         0},
        {"button not interactable blocks without reacting",
         [](SceneObject*, Button* t) { t->SetInteractable(false); }, 0, 0},
        {"half alpha still takes it",
         [](SceneObject* p, Button*) { p->AddComponent<CanvasGroup>()->alpha = 0.5f; }, 0, 1},
        {"inactive parent is gone", [](SceneObject* p, Button*) { p->SetActive(false); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int bottom = 0, top = 0;
        ButtonBox(canvasObject, "bottom", {500, 500}, {300, 300}, &bottom);
        SceneObject* topParent = Box(canvasObject, "topParent", {500, 500}, {300, 300});
        // Positions count from the parent's corner: the parent spans 350 to 650, so 150 inside it
        // puts this button's centre at 500, exactly under the tap and over the bottom button.
        Button* topButton = ButtonBox(topParent, "top", {150, 150}, {100, 100}, &top);
        c.setup(topParent, topButton);
        Tap({500, 500});
        EXPECT_EQ(bottom, c.bottomClicks);
        EXPECT_EQ(top, c.topClicks);
        EXPECT_TRUE(world.empty());  // the bottom button lies under every case
        TearDown();
        // The boxes of this case must be gone before the next one taps the same spot, or old
        // buttons would still compete for the press. The flush carries out the deferred
        // destruction.
        scene.Destroy(canvasObject);
        scene.FlushDestroyed();
    }
}

TEST_F(EventRoutingTest, GroupAlphaMultipliesDownAndIgnoreParentGroupsStartsAfresh) {
    SceneObject* outer = Box(canvasObject, "outer", {500, 500}, {300, 300});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* inner = Box(outer, "inner", {150, 150}, {100, 100});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    SceneObject* leaf = Box(inner, "leaf", {50, 50}, {10, 10});
    // The alphas of both groups multiply: 0.5 from outer times 0.5 from inner gives 0.25, although
    // the leaf has no group itself.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    std::vector<UiNode> nodes;
    UiTree::Collect(scene, Screen::Size(), nodes);
    ASSERT_EQ(nodes.size(), 4u);  // canvas, outer, inner, leaf in drawing order
    EXPECT_EQ(nodes[3].object, leaf);
    EXPECT_FLOAT_EQ(nodes[3].alpha, 0.25f);

    // Cuts the chain at inner: its own 0.5 still counts, the 0.5 of outer no longer does.
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    innerGroup->alpha = 0.0f;  // an invisible subtree is neither collected nor drawn
    // The vector still holds four nodes from the first call. Expecting two, canvas and outer, also
    // checks that `Collect` replaces the content instead of appending to it.
    UiTree::Collect(scene, Screen::Size(), nodes);
    EXPECT_EQ(nodes.size(), 2u);
}

TEST_F(EventRoutingTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    Button* buttonA = ButtonBox(canvasObject, "A", {200, 200}, {100, 100}, &a);
    ButtonBox(canvasObject, "B", {600, 200}, {100, 100}, &b);
    auto* rtA = buttonA->Owner().GetComponent<RectTransform>();
    auto* imageA = buttonA->Owner().GetComponent<Image>();

    // The pressed look has two parts, a scale on the rect and a tint on the image; both must
    // return to normal even when the release happens elsewhere and no click follows.
    Press({200, 200});
    EXPECT_TRUE(buttonA->IsPressed());
    EXPECT_FLOAT_EQ(rtA->feedbackScale, buttonA->pressedScale);
    EXPECT_EQ(imageA->StateTint(), buttonA->pressedColor);
    Move({600, 200});
    Release({600, 200});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(buttonA->IsPressed());
    EXPECT_FLOAT_EQ(rtA->feedbackScale, 1.0f);
    EXPECT_EQ(imageA->StateTint(), buttonA->normalColor);

    // Wandering off and back still clicks; a release by the system never does.
    Press({200, 200});
    Move({600, 200});
    Move({210, 200});
    Release({210, 200});
    EXPECT_EQ(a, 1);
    Press({200, 200});
    // Only queues the release; the frame after it ends the press. The count stays at 1 because
    // such a release is no click, even with the pointer still over the button.
    Input::FeedReleaseAll();
    Frame();
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(buttonA->IsPressed());

    // A button destroyed while pressed is simply gone at the release.
    Press({200, 200});
    // After the flush `buttonA`, `rtA` and `imageA` point to destroyed objects, so only the
    // counter and `world` may be checked from here on. The release does not go to the world
    // either, since the press belonged to the UI.
    scene.Destroy(&buttonA->Owner());
    scene.FlushDestroyed();
    Release({200, 200});
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(world.empty());
}

TEST_F(EventRoutingTest, DisabledButtonShowsItsDisabledLook) {
    int clicks = 0;
    Button* button = ButtonBox(canvasObject, "A", {200, 200}, {100, 100}, &clicks);
    auto* image = button->Owner().GetComponent<Image>();
    button->SetInteractable(false);
    EXPECT_EQ(button->CurrentVisualState(), Button::VisualState::Disabled);
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    // A click from code is refused like one from the pointer, and `false` reports that.
    EXPECT_FALSE(button->Click());
    Press({200, 200});
    EXPECT_FALSE(button->IsPressed());
    Release({200, 200});
    EXPECT_TRUE(world.empty());  // a disabled button still keeps the press from the world
    button->SetInteractable(true);
    EXPECT_EQ(image->StateTint(), button->normalColor);

    // A group switched off during a frame shows on the button by the end of that frame.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    // Unlike `SetInteractable`, which changes the tint at once, a change on a group reaches the
    // tint only through the update calls below.
    group->interactable = false;
    scene.RunUpdate();
    scene.RunLateUpdate();
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventRoutingTest, AButtonFollowsEveryChangeOfTheGroupsAboveIt) {
    // The answer is kept between changes: each kind of change must reach it.
    struct Case {
        const char* name;
        std::function<void(SceneObject& holder, CanvasGroup& group, Button& button)> change;
        // Whether the button must be interactable right after the change; the tint is expected to
        // match it after the late update.
        bool interactable;
    };
    const Case cases[] = {
        {"the switch turned back on",
         [](SceneObject&, CanvasGroup& g, Button&) { g.interactable = true; }, true},
        {"the group disabled", [](SceneObject&, CanvasGroup& g, Button&) { g.SetEnabled(false); },
         true},
        {"the group destroyed",
         [this](SceneObject&, CanvasGroup& g, Button&) { scene.Destroy(&g); }, true},
        {"the button moved out from under it",
         [this](SceneObject&, CanvasGroup&, Button& b) {
             // Leaves the button outside `outer`, which is why the cleanup below destroys it
             // separately.
             b.Owner().SetParent(canvasObject, false);
         },
         true},
        {"a group below starting afresh",
         [](SceneObject& holder, CanvasGroup&, Button&) {
             holder.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"a second group added, switched off",
         [](SceneObject& holder, CanvasGroup& g, Button&) {
             // Switches the outer group back on first, so that only the newly added group can
             // account for the expected `false`.
             g.interactable = true;
             holder.AddComponent<CanvasGroup>()->interactable = false;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* outer = Box(canvasObject, "outer", {500, 500}, {300, 300});
        auto* group = outer->AddComponent<CanvasGroup>();
        group->interactable = false;
        SceneObject* holder = Box(outer, "holder", {150, 150}, {200, 200});
        int clicks = 0;
        Button* button = ButtonBox(holder, "button", {100, 100}, {100, 100}, &clicks);
        auto* image = button->Owner().GetComponent<Image>();
        // This read matters beyond its check: it makes the button work out and keep an answer
        // before the change. Without it, an outdated answer could not show up below.
        ASSERT_FALSE(button->IsInteractable());
        c.change(*holder, *group, *button);
        // Asked before any flush or update, so even a group that is only marked for destruction
        // must have stopped counting by now.
        EXPECT_EQ(button->IsInteractable(), c.interactable);
        scene.RunPendingStarts();
        scene.RunLateUpdate();
        EXPECT_EQ(image->StateTint(), c.interactable ? button->normalColor : button->disabledColor);
        scene.Destroy(outer);
        scene.Destroy(&button->Owner());
        scene.FlushDestroyed();
    }
}

TEST_F(EventRoutingTest, DragsFollowThePressWithDeltasThatAddUpToThePath) {
    // The game's input surface: a transparent full-screen image with a trigger.
    SceneObject* surface = scene.CreateObject("InputSurface", canvasObject);
    surface->AddComponent<RectTransform>()->StretchToParent();
    // A clear colour does not stop the image from taking the pointer, whereas a group alpha of 0
    // does.
    surface->AddComponent<Image>()->color = Color::Clear();
    auto* trigger = surface->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    Vec2 sum{};
    for (auto type :
         {PointerEventType::PointerDown, PointerEventType::BeginDrag, PointerEventType::Drag,
          PointerEventType::PointerUp, PointerEventType::EndDrag, PointerEventType::PointerClick}) {
        // `type` is captured by value because the loop variable is gone when the events arrive;
        // `log` and `sum` outlive the loop and are shared by all six listeners.
        trigger->AddListener(type, [&, type](PointerEventData& d) {
            log.push_back(Name(type));
            if (type == PointerEventType::Drag) {
                sum += d.delta;
                log.back() += "(" + std::to_string(int(d.delta.x)) + "," +
                              std::to_string(int(d.delta.y)) + ")";
            }
            // The press position stays fixed for the whole gesture, up to the release and the end
            // of the drag. Both gestures in this test start at the same point, so one check serves
            // both.
            EXPECT_EQ(d.pressPosition, Px({200, 1000}));
        });
    }
    int clicks = 0;
    ButtonBox(canvasObject, "overlay", {600, 1000}, {100, 100}, &clicks);

    Press({200, 1000});
    Move({210, 1000});  // 5 pixels: below the drag threshold
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    Move({260, 1000});  // 30 pixels from the press
    // Two moves within one frame arrive as a single drag from x 130 to 300 in pixels, so 170; the
    // vertical steps there and back cancel out to 0.
    Input::FeedPointerMove(0, Px({300, 980}), true);
    Input::FeedPointerMove(0, Px({600, 1000}), true);  // over the button: still the trigger's
    Frame();
    Release({600, 1000});
    // The first drag reports 30, not 25: the 5 pixels held back below the threshold are included,
    // so the deltas add up to the full 200. Once a drag has begun, the release brings "up" and
    // "end" but no "click".
    EXPECT_EQ(
        log, (std::vector<std::string>{"down", "begin", "drag(30,0)", "drag(170,0)", "up", "end"}));
    EXPECT_EQ(sum, Px({600, 1000}) - Px({200, 1000}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(world.empty());

    // A tap without movement is a click on the surface.
    log.clear();
    Press({200, 1000});
    Release({200, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventRoutingTest, WorldGetsOnlyPressesNoUiElementTakes) {
    int clicks = 0;
    ButtonBox(canvasObject, "A", {200, 200}, {100, 100}, &clicks);
    SceneObject* text = Box(canvasObject, "score", {800, 800}, {200, 100});
    text->AddComponent<Label>()->text = "123";  // labels do not catch the pointer

    Tap({800, 800});
    // The world hears the press and the release, but gets no separate click event for a tap.
    EXPECT_EQ(world, (std::vector<std::string>{"down@400", "up@400"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(scene, Px({800, 800})));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(scene, Px({200, 200})));

    // A world press keeps its drags and release even over a button, which does not click.
    world.clear();
    Press({800, 200});
    EXPECT_FALSE(EventSystem::IsPressTakenByUI(0, true));
    Move({200, 200});
    Release({200, 200});
    EXPECT_EQ(world, (std::vector<std::string>{"down@400", "drag@100", "up@100"}));
    // Holds just the release, because the down and the drag came in earlier frames, while the
    // handler's log has kept all three.
    ASSERT_EQ(EventSystem::WorldEvents().size(), 1u);  // the polled list of the last frame
    EXPECT_EQ(clicks, 0);

    // A UI press never reaches the world, and a removed handler hears nothing.
    world.clear();
    Press({200, 200});
    EXPECT_TRUE(EventSystem::IsPressTakenByUI(0, true));
    Release({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.empty());
    int seen = 0;
    int id =
        EventSystem::AddWorldHandler([&](PointerEventType, const PointerEventData&) { ++seen; });
    EXPECT_TRUE(EventSystem::RemoveWorldHandler(id));
    EXPECT_FALSE(EventSystem::RemoveWorldHandler(id));
    // Lands on the label, which lets the press through to the world, so a handler that was still
    // registered would have been counted.
    Tap({800, 800});
    EXPECT_EQ(seen, 0);
}

TEST_F(EventRoutingTest, ClickListenersCanBeRemovedEvenWhileRunning) {
    int clicks = 0;
    Button* button = ButtonBox(canvasObject, "A", {200, 200}, {100, 100}, &clicks);
    std::vector<int> calls;
    int first = button->onClick.AddListener([&] { calls.push_back(1); });
    int second = button->onClick.AddListener([&] { calls.push_back(2); });
    // Declared before the listener is added because the callback captures it by reference and
    // reads the id only when the click runs.
    int selfRemoving = 0;
    selfRemoving = button->onClick.AddListener([&] {
        calls.push_back(3);
        button->onClick.RemoveListener(selfRemoving);
        button->onClick.RemoveListener(first);  // already called this time
    });
    int removedByOther = button->onClick.AddListener([&] { calls.push_back(4); });
    button->onClick.AddListener([&] { button->onClick.RemoveListener(removedByOther); });
    // An empty callback is not registered, and the id returned for it is 0.
    EXPECT_EQ(button->onClick.AddListener({}), 0);

    EXPECT_TRUE(button->onClick.RemoveListener(second));
    EXPECT_FALSE(button->onClick.RemoveListener(second));
    Tap({200, 200});
    // Listener 2 was removed before the tap. Listener 4 still runs, since the listener that
    // removes it was added later and comes after it.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    calls.clear();
    Tap({200, 200});
    // The first tap removed 1, 3 and 4. Only the click counter and the removing listener are left,
    // and the latter now removes an id that is already gone.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(clicks, 2);

    // Also drops the counter that `ButtonBox` attached, so `clicks` stays at 2 after the next tap.
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    Tap({200, 200});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, EachFingerHasItsOwnPressWhenMultiTouchIsOn) {
    int a = 0, b = 0;
    ButtonBox(canvasObject, "A", {200, 200}, {100, 100}, &a);
    ButtonBox(canvasObject, "B", {600, 200}, {100, 100}, &b);
    Input::FeedPointerDown(1, Px({200, 200}), true);
    Input::FeedPointerDown(2, Px({600, 200}), true);
    Frame();
    // The fingers lift in the opposite order of their presses, so each release must be matched by
    // its finger id, not by order.
    Input::FeedPointerUp(2, Px({600, 200}), true);
    Input::FeedPointerUp(1, Px({200, 200}), true);
    Frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // Now the second finger is ignored while the first is down: A gets its second click and B
    // stays at 1. The ignored finger's release, fed first, must not end the press of finger 1.
    Input::SetMultiTouchEnabled(false);
    Input::FeedPointerDown(1, Px({200, 200}), true);
    Input::FeedPointerDown(2, Px({600, 200}), true);
    Frame();
    Input::FeedPointerUp(2, Px({600, 200}), true);
    Input::FeedPointerUp(1, Px({200, 200}), true);
    Frame();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace vyr::test
