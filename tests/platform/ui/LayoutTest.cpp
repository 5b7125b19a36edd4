#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace vyr::test {
namespace {

class LayoutTest : public UiFixture {};

void ExpectRect(const Rect& r, Rect expected) {
    EXPECT_NEAR(r.x, expected.x, 1e-3f);
    EXPECT_NEAR(r.y, expected.y, 1e-3f);
    EXPECT_NEAR(r.w, expected.w, 1e-3f);
    EXPECT_NEAR(r.h, expected.h, 1e-3f);
}

TEST_F(LayoutTest, AnchorsPivotsAndStretchUnderAParent) {
    SceneObject* panel = scene.CreateObject("panel", canvasObject);
    auto* p = panel->AddComponent<RectTransform>();
    p->anchoredPosition = {100.0f, -200.0f};  // centre anchors of a 1080 x 1920 canvas
    p->sizeDelta = {600.0f, 400.0f};
    ExpectRect(p->LayoutRect(), {340, 560, 600, 400});

    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    } cases[] = {
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {360, 580, 560, 360}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {830, 900, 100, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {340, 560, 600, 80}},
        {"left pivot moved",
         {0, 0.5f},
         {0, 0.5f},
         {0, 0.5f},
         {20, 0},
         {50, 50},
         {360, 735, 50, 50}},
        {"negative span clamps",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-700, 0},
         {640, 560, 0, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = scene.CreateObject(c.name, panel);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->LayoutRect(), c.expected);
    }

    // In output pixels (y down) the top-right child sits at half the canvas units.
    auto* corner = panel->GetChild(1)->GetComponent<RectTransform>();
    ExpectRect(corner->ScreenRect(), {415, 485, 50, 25});

    // An object without a rect transform covers its parent; the size setter keeps anchors.
    SceneObject* plain = scene.CreateObject("plain", panel);
    ExpectRect(UiLayout::For(*plain, Screen::Size())->rect, {340, 560, 600, 400});
    auto* strip = panel->GetChild(2)->GetComponent<RectTransform>();
    strip->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300.0f);
    EXPECT_NEAR(strip->Size().x, 300.0f, 1e-3f);
    EXPECT_NEAR(strip->sizeDelta.x, -300.0f, 1e-3f);
}

TEST_F(LayoutTest, CanvasScalesToKeepTheWholeReferenceVisible) {
    SceneObject* full = scene.CreateObject("full", canvasObject);
    full->AddComponent<RectTransform>()->StretchToParent();
    SceneObject* design = scene.CreateObject("design", canvasObject);
    design->AddComponent<RectTransform>()->sizeDelta = {1080.0f, 1920.0f};

    struct Case {
        int w, h;
        float scale;
        Vec2 canvasSize;
    } cases[] = {
        {540, 960, 0.5f, {1080, 1920}},       // the reference aspect
        {1080, 1080, 0.5625f, {1920, 1920}},  // wider: height decides, the canvas widens
        {1440, 1920, 1.0f, {1440, 1920}},
        {720, 2400, 0.6667f, {1080, 3600}},  // taller: width decides, the canvas grows tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3f);
        EXPECT_NEAR(canvas->Size().x, c.canvasSize.x, 0.5f);
        EXPECT_NEAR(canvas->Size().y, c.canvasSize.y, 0.5f);
        // Full-stretch content fills the output; the design area is whole and centred.
        ExpectRect(full->GetComponent<RectTransform>()->ScreenRect(),
                   {0, 0, float(c.w), float(c.h)});
        Rect d = design->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(d.x, -0.01f);
        EXPECT_GE(d.y, -0.01f);
        EXPECT_LE(d.XMax(), c.w + 0.01f);
        EXPECT_LE(d.YMax(), c.h + 0.01f);
        EXPECT_NEAR(d.Center().x, c.w * 0.5f, 0.01f);
        EXPECT_NEAR(d.Center().y, c.h * 0.5f, 0.01f);
    }
    // A broken reference falls back to the default instead of dividing by zero.
    canvas->referenceResolution = {0.0f, -5.0f};
    Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
}

TEST_F(LayoutTest, ScaleAndRotationTurnAboutThePivotForChildrenToo) {
    SceneObject* bar = Box(canvasObject, "bar", {540, 960}, {200, 50});
    SceneObject* tip = Box(bar, "tip", {190, 25}, {20, 20});  // at the bar's right end
    auto* barRt = bar->GetComponent<RectTransform>();
    auto* tipRt = tip->GetComponent<RectTransform>();
    EXPECT_FALSE(barRt->ContainsScreenPoint(Px({540, 1040})));

    bar->transform.SetLocalEulerAngles({0, 0, 90});  // now tall: the right end points up
    EXPECT_TRUE(barRt->ContainsScreenPoint(Px({540, 1040})));
    EXPECT_FALSE(barRt->ContainsScreenPoint(Px({620, 960})));
    Rect tipRect = tipRt->ScreenRect();
    EXPECT_NEAR(tipRect.Center().x, Px({540, 1050}).x, 0.01f);
    EXPECT_NEAR(tipRect.Center().y, Px({540, 1050}).y, 0.01f);

    bar->transform.SetLocalEulerAngles({});
    bar->transform.SetLocalScale({2, 2, 1});
    EXPECT_TRUE(barRt->ContainsScreenPoint(Px({730, 960})));
    EXPECT_NEAR(tipRt->ScreenRect().w, 20.0f, 0.01f);  // 20 units x2 at scale 0.5
    auto local = barRt->ScreenToLocalPoint(Px({740, 960}));
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 100.0f, 1e-3f);

    // Scaled to nothing, nothing is hit and the local point is undefined.
    bar->transform.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(barRt->ContainsScreenPoint(Px({540, 960})));
    EXPECT_FALSE(barRt->ScreenToLocalPoint(Px({540, 960})));

    // Press feedback is drawn but never shrinks the area that can be hit.
    bar->transform.SetLocalScale({1, 1, 1});
    barRt->feedbackScale = 0.5f;
    EXPECT_TRUE(barRt->ContainsScreenPoint(Px({635, 960})));
    EXPECT_NEAR(barRt->ScreenRect().w, 50.0f, 0.01f);
}

}  // namespace
}  // namespace vyr::test
