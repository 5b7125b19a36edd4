/*
 * Keeps one persistent module root and publishes weak handles to three marked components below it.
 * `Awake` settles which root survives before it searches and applies the process-wide settings,
 * and `OnDestroy` gives the instance slot back. The preference store must be bound before `Awake`,
 * which reads the log switch only then.
 */
#include "framework/ModuleController.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PreferenceStore.h"

namespace vyr {

WeakRef<ModuleController> ModuleController::s_Instance;
WeakRef<Component> ModuleController::cheatCode;
WeakRef<Component> ModuleController::googleSheetToCsv;
WeakRef<Component> ModuleController::notificationBehaviour;
const PreferenceStore* ModuleController::s_Preferences = nullptr;
// The preference store is unbound by the same reset; its pointer must not outlive it.
const EngineState::Facility ModuleController::s_EngineState{[] {
    s_Instance = {};
    cheatCode = {};
    googleSheetToCsv = {};
    notificationBehaviour = {};
    s_Preferences = nullptr;
}};

void ModuleController::UsePreferences(const PreferenceStore* preferences) {
    s_Preferences = preferences;
}

template <class Marker>
WeakRef<Component> ModuleController::FindAmongDescendants() const {
    Marker* found = Owner().GetComponentInChildren<Marker>(true);
    // The marker types do not derive from `Component`, so the cast goes through the object's
    // run-time type; a null result stays null.
    return WeakRef<Component>(dynamic_cast<Component*>(found));
}

void ModuleController::Awake() {
    // A second root leaves before it touches the static handles, which go on pointing at the first
    // root's descendants.
    if (s_Instance && s_Instance.Get() != this) {
        GetScene().Destroy(&Owner());
        return;
    }
    s_Instance = this;
    Owner().SetDontDestroyOnLoad();
    cheatCode = FindAmongDescendants<ICheatCode>();
    googleSheetToCsv = FindAmongDescendants<IGoogleSheetToCsv>();
    notificationBehaviour = FindAmongDescendants<INotificationBehaviour>();

    bool development = Application::IsDevelopment();
    Application::SetTargetFrameRate(development ? 300 : 60);
    // Only a stored 1 counts: a missing key, a 0 or a 2 leaves the switch off.
    bool logSwitch = s_Preferences && s_Preferences->HasKey(LOG_ENABLED_KEY) &&
                     s_Preferences->GetInt(LOG_ENABLED_KEY, 0) == 1;
    Log::SetFilter(development || logSwitch ? LogFilter::Everything : LogFilter::WarningsAndErrors);
}

void ModuleController::OnDestroy() {
    // A duplicate root is destroyed too, and it must not clear the slot of the surviving one.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

}  // namespace vyr
