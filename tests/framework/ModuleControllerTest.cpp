/*
 * Checks how a ModuleController root sets itself up when instantiated: it stays the single
 * persistent instance, finds module components among its children, and sets log filter and frame
 * rate from a stored switch and the development flag. The last test sends events through a bus to
 * the empty group and controller templates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BusProbes.h"
#include "FrameworkFixture.h"
#include "framework/EventList.h"
#include "framework/ModuleController.h"
#include "framework/_EmptyController.h"
#include "framework/_EmptyGroup.h"
#include "platform/app/Application.h"
#include "platform/storage/PreferenceStore.h"

namespace vyr::test {
namespace {

class ModuleControllerTest : public FrameworkTest {};

// Each stub joins Component with one module interface, so it can sit on a scene object and still
// be found through that interface.
class Panel : public Component, public ICheatCode {};
class Notifier : public Component, public INotificationBehaviour {};

Template ModuleTemplate() {
    return {"Modules", [](SceneObject& root) {
                root.AddComponent<ModuleController>();
                SceneObject* tools = root.GetScene().CreateObject("Tools", &root);
                tools->AddComponent<Panel>();
                tools->SetActive(false);  // found though inactive
                root.GetScene().CreateObject("Notification", &root)->AddComponent<Notifier>();
            }};
}

TEST_F(ModuleControllerTest, TheFirstRootPersistsAndFindsItsModules) {
    Scene scene;
    SceneObject* first = scene.Instantiate(ModuleTemplate());
    ASSERT_NE(ModuleController::instance(), nullptr);
    EXPECT_EQ(&ModuleController::instance()->Owner(), first);
    EXPECT_TRUE(first->IsDontDestroyOnLoad());
    EXPECT_EQ(ModuleController::cheatCode.Get(), first->FindChild("Tools")->GetComponent<Panel>());
    EXPECT_EQ(ModuleController::notificationBehaviour.Get(),
              first->FindChild("Notification")->GetComponent<Notifier>());
    // No child in the template offers this module, so its reference stays null.
    EXPECT_EQ(ModuleController::googleSheetToCsv.Get(), nullptr);

    // The later root gives way: it is marked for destruction at once, and the flush that removes
    // it must leave the first instance in place.
    SceneObject* second = scene.Instantiate(ModuleTemplate());
    EXPECT_TRUE(second->IsDestroyPending());
    EXPECT_EQ(&ModuleController::instance()->Owner(), first);
    scene.FlushDestroyed();
    EXPECT_EQ(&ModuleController::instance()->Owner(), first);
}

TEST_F(ModuleControllerTest, LogFilterAndFrameRateFollowTheSwitchAndTheEnvironment) {
    struct Case {
        const char* what;
        bool development;
        bool hasKey;
        int value;
        LogFilter filter;
        int frameRate;
    };
    // Only the value 1 turns the switch on; 2 counts as off. Development needs no key and also
    // raises the frame rate.
    for (const Case& c : {Case{"no switch", false, false, 0, LogFilter::WarningsAndErrors, 60},
                          Case{"switch on", false, true, 1, LogFilter::Everything, 60},
                          Case{"switch at 2", false, true, 2, LogFilter::WarningsAndErrors, 60},
                          Case{"development", true, false, 0, LogFilter::Everything, 300}}) {
        // Handed over as a raw pointer, so it is declared before the scene and outlives it within
        // the round.
        auto prefs = PreferenceStore::InMemory();
        if (c.hasKey) prefs->SetInt(ModuleController::LOG_ENABLED_KEY, c.value);
        ModuleController::UsePreferences(prefs.get());
        Application::SetDevelopment(c.development);
        // Starts from the opposite filter, so a match proves that the controller set it.
        Log::SetFilter(c.filter == LogFilter::Everything ? LogFilter::WarningsAndErrors
                                                         : LogFilter::Everything);
        Scene scene;
        scene.Instantiate(ModuleTemplate());
        EXPECT_EQ(Log::Filter(), c.filter) << c.what;
        EXPECT_EQ(Application::TargetFrameRate(), c.frameRate) << c.what;
    }
}

TEST_F(ModuleControllerTest, TheEmptyTemplatesRegisterAndAnswerNone) {
    Scene scene;
    scene.Instantiate({"Group", [](SceneObject& root) { root.AddComponent<_EmptyGroup>(); }});
    scene.Instantiate(BusTemplate([](SceneObject& bus) {
        bus.GetScene().CreateObject("Empty", &bus)->AddComponent<_EmptyController>();
    }));
    EXPECT_NE(Controllers::Get<_EmptyController>(), nullptr);
    EXPECT_NE(Pool::Get<_EmptyGroup>(), nullptr);
    EventController::RaiseEvent(EventList::NONE);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // Two events are raised but one line is expected: SAVE_DATA must not log it.
    EXPECT_EQ(LogCount(LogLevel::Info, "event none"), 1);
}

}  // namespace
}  // namespace vyr::test
