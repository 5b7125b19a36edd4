#pragma once

#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/BasePopup.h"
#include "ui/PopupSettingHome.h"
#include "ui/ScreenUI.h"

namespace vyr::test {

// Stand-ins named after the screens of later features, so the routing to them by name can be
// seen; each only shows and hides.
class PopupSettingInGame : public BasePopup {};
class PopupHelperChange : public ScreenUI {};
class PopupHelperBomb : public ScreenUI {};
class PopupRapidBoost : public ScreenUI {};

/// A screen of type T on a new, switched-off, stretched object under `parent`; a popup gets a
/// backdrop and a panel.
template <class T>
T* AddTestScreen(SceneObject& parent, const std::string& name) {
    SceneObject* object = parent.GetScene().CreateObject(name, &parent);
    object->AddComponent<RectTransform>()->StretchToParent();
    T* screen = object->AddComponent<T>();
    if constexpr (std::is_base_of_v<BasePopup, T>) {
        screen->blackPanel = parent.GetScene().CreateObject("BlackPanel", object);
        screen->mainPanel = parent.GetScene().CreateObject("MainPanel", object);
        screen->mainPanel->template AddComponent<RectTransform>();
    }
    object->SetActive(false);
    return screen;
}

}  // namespace vyr::test
