#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr::test {

/// A 540 x 960 output (canvas scale 0.5 against 1080 x 1920), one canvas, and helpers that
/// place boxes by their centre in canvas units and drive the pointer through Input and the
/// event system like the frame loop does.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float SCALE = 0.5f;

    void SetUp() override {
        Screen::SetSize(540, 960);
        canvasObject = scene.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    /// An object with a rect transform of `size` centred at `centre` (canvas units from the
    /// parent's bottom-left).
    SceneObject* Box(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject* o = scene.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        return o;
    }
    /// A box with an image and a button that counts its clicks into `clicks`.
    Button* ButtonBox(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                      int* clicks) {
        SceneObject* o = Box(parent, name, centre, size);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    /// A canvas point in output pixels at scale 0.5.
    static Vec2 Px(Vec2 canvasPoint) {
        return {canvasPoint.x * SCALE, 960.0f - canvasPoint.y * SCALE};
    }

    void Frame() {
        Input::BeginFrame();
        EventSystem::Route(scene);
    }
    void Press(Vec2 canvasPoint, int64_t finger = 0) {
        Input::FeedPointerDown(finger, Px(canvasPoint), true);
        Frame();
    }
    void Move(Vec2 canvasPoint, int64_t finger = 0) {
        Input::FeedPointerMove(finger, Px(canvasPoint), true);
        Frame();
    }
    void Release(Vec2 canvasPoint, int64_t finger = 0) {
        Input::FeedPointerUp(finger, Px(canvasPoint), true);
        Frame();
    }
    void Tap(Vec2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }

    FreshEngine engine;
    LogCapture log;
    Scene scene;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace vyr::test
