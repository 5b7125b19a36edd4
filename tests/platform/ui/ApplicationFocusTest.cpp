/*
 * Raises pause and focus changes on a small scene and checks which components hear them and in
 * what order. Each probe appends its name and the event to one global list, which the test clears
 * before raising an event and compares afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/ApplicationFocus.h"

namespace vyr {
namespace {

std::vector<std::string> g_Heard;

class FocusProbe : public Component, public IApplicationFocusHandler {
public:
    explicit FocusProbe(std::string name) : m_Name(std::move(name)) {}
    void OnApplicationFocus(bool hasFocus) override {
        g_Heard.push_back(m_Name + (hasFocus ? ":focus" : ":blur"));
        // Runs in the middle of the dispatch, so the change takes effect while later handlers
        // still wait for their turn.
        if (!hasFocus && victim) victim->SetActive(false);
    }
    void OnApplicationPause(bool paused) override {
        g_Heard.push_back(m_Name + (paused ? ":pause" : ":resume"));
    }
    SceneObject* victim = nullptr;

private:
    std::string m_Name;
};

TEST(ApplicationFocusTest, ActiveHandlersHearInHierarchyOrder) {
    g_Heard.clear();
    Scene scene;
    SceneObject* root = scene.CreateObject("root");
    auto* first = root->AddComponent<FocusProbe>("first");
    SceneObject* child = scene.CreateObject("child", root);
    child->AddComponent<FocusProbe>("child");
    SceneObject* off = scene.CreateObject("off");
    // Neither this disabled probe nor the plain component below turns up in the expected list.
    off->AddComponent<FocusProbe>("off")->SetEnabled(false);
    scene.CreateObject("plain")->AddComponent<Component>();

    ApplicationFocus::RaisePause(scene, true);
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"first:pause", "child:pause"}));

    // A handler that switches another object off first keeps it from hearing this call.
    g_Heard.clear();
    first->victim = child;
    ApplicationFocus::RaiseFocus(scene, false);
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"first:blur"}));
}

}  // namespace
}  // namespace vyr
