#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/BasePopup.h"
#include "ui/ScreenUI.h"
#include "ui/UIGroup.h"

namespace vyr::test {

/// What the hooks of the watched screens reported, in order ("Home onShow", "Home focus+ true").
using Journal = std::vector<std::string>;

/// Records every hook of a screen into a journal.
inline void Watch(ScreenUI& screen, const std::string& name, Journal& journal) {
    screen.onShow.Add([&journal, name] { journal.push_back(name + " onShow"); });
    screen.onHide.Add([&journal, name] { journal.push_back(name + " onHide"); });
    screen.onShowDone.Add([&journal, name] { journal.push_back(name + " onShowDone"); });
    screen.onHideDone.Add([&journal, name] { journal.push_back(name + " onHideDone"); });
    screen.onHaveFocus.Add([&journal, name](bool b) {
        journal.push_back(name + " focus+ " + (b ? "true" : "false"));
    });
    screen.onLostFocus.Add([&journal, name](bool b) {
        journal.push_back(name + " focus- " + (b ? "true" : "false"));
    });
}

/// A scene with a UI canvas and its `UIGroup`, a play field registered for `GameState` (kept
/// asleep, so only the stack writes it), run frame by frame by the headless runner.
class UiTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        EngineState::Reset();
        Application::SetHeadless(true);
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        runner.reset();
        scene.reset();
        EngineState::Reset();
    }

    /// Builds the canvas (with its group) and, inside one template so nothing wakes early, the
    /// screens `screens` adds under it; then locates the group as the bus would.
    void Build(const std::function<void(SceneObject& canvas)>& screens) {
        SceneObject* fieldObject = scene->CreateObject("GamePlay");
        fieldObject->SetActive(false);
        field = fieldObject->AddComponent<GamePlayGroup>();
        Pool::Set<GamePlayGroup>(field);
        SceneObject* canvas =
            scene->Instantiate({"Canvas", [&](SceneObject& root) {
                                    root.AddComponent<Canvas>();
                                    root.AddComponent<RectTransform>()->StretchToParent();
                                    ui = root.AddComponent<UIGroup>();
                                    screens(root);
                                }});
        canvasObject = canvas;
        ui->LocateGroup();
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{});
    }

    /// A screen of type T on a new stretched object under `parent`, inactive unless asked.
    template <class T>
    static T* AddScreen(SceneObject& parent, const std::string& name, bool active = false) {
        SceneObject* object = parent.GetScene().CreateObject(name, &parent);
        object->AddComponent<RectTransform>()->StretchToParent();
        T* screen = object->AddComponent<T>();
        object->SetActive(active);
        return screen;
    }
    /// A popup of type T with a backdrop and a panel.
    template <class T>
    static T* AddPopup(SceneObject& parent, const std::string& name) {
        T* popup = AddScreen<T>(parent, name);
        Scene& s = parent.GetScene();
        popup->blackPanel = s.CreateObject("BlackPanel", &popup->Owner());
        popup->mainPanel = s.CreateObject("MainPanel", &popup->Owner());
        popup->mainPanel->template AddComponent<RectTransform>();
        return popup;
    }

    void Frames(int n) { runner->RunFrames(n); }
    void Seconds(float seconds) { runner->RunFrames(int(seconds / FRAME + 0.5f)); }

    /// The play field's front screen.
    Component* Front() const { return field->GameState.Get(); }

    LogCapture log;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<HeadlessRunner> runner;
    SceneObject* canvasObject = nullptr;
    UIGroup* ui = nullptr;
    GamePlayGroup* field = nullptr;
};

}  // namespace vyr::test
