#pragma once

#include <string_view>

#include "platform/core/EngineState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vyr {

class PreferenceStore;

/// Marks the developer panel under the module root (developer tools).
class ICheatCode {
public:
    virtual ~ICheatCode() = default;
};
/// Marks the spreadsheet importer under the module root (developer tools).
class IGoogleSheetToCsv {
public:
    virtual ~IGoogleSheetToCsv() = default;
};
/// Marks the local-notification component under the module root.
class INotificationBehaviour {
public:
    virtual ~INotificationBehaviour() = default;
};

/// The persistent module root. The first one created keeps itself across scene loads, finds
/// the developer panel, the spreadsheet importer and the notification component among its
/// descendants (inactive ones too), sets the target frame rate (60; 300 in development) and the
/// log filter (everything in development or when the preference `LOG_ENABLED_KEY` holds 1;
/// otherwise warnings and errors). A second one destroys its own object at once.
class ModuleController : public Component {
public:
    static constexpr std::string_view LOG_ENABLED_KEY = "ModuleController.LOG_ENABLED";

    /// The one live module root, or null.
    static ModuleController* instance() { return s_Instance.Get(); }
    /// Found at creation; each reads null once its component is gone. Readers cast to the
    /// concrete type they know.
    static WeakRef<Component> cheatCode;
    static WeakRef<Component> googleSheetToCsv;
    static WeakRef<Component> notificationBehaviour;

    /// The preference store the log switch is read from (the application binds its store
    /// before the scene is built); without one the switch reads as absent. Not owned.
    static void UsePreferences(const PreferenceStore* preferences);

    /// Creation: keeps the first root, destroys a second one's object at once.
    void Awake() override;
    void OnDestroy() override;

private:
    template <class Marker>
    WeakRef<Component> FindAmongDescendants() const;

    static WeakRef<ModuleController> s_Instance;
    static const PreferenceStore* s_Preferences;
    static const EngineState::Facility s_EngineState;
};

}  // namespace vyr
