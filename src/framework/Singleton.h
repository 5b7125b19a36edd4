#pragma once

#include <mutex>
#include <string>

#include "framework/TypeName.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

/// Base of a component with one persistent instance per process: `Instance()` finds the T in
/// the current scene, or makes a persistent object "(singleton) <full name of T>" carrying a
/// new T. Once any T is destroyed (the application is ending), `Instance()` answers null so
/// that nothing re-creates it during shutdown. A T that overrides `OnDestroy` calls this base.
template <class T>
class Singleton : public Component {
public:
    /// The instance, found or made on first use; null after a T was destroyed or when there is
    /// no scene.
    static T* Instance() {
        RegisterReset();
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (T* existing = _instance.Get()) return existing;
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        T* found = scene->FindObjectOfType<T>();
        if (!found) {
            SceneObject* holder = scene->CreateObject("(singleton) " + TypeFullName<T>());
            holder->SetDontDestroyOnLoad();
            found = holder->AddComponent<T>();
        }
        _instance = found;
        return found;
    }
    static T* instance() { return Instance(); }

    void OnDestroy() override {
        RegisterReset();
        applicationIsQuitting = true;
    }

    static inline bool applicationIsQuitting = false;

protected:
    static inline WeakRef<T> _instance;
    static inline std::recursive_mutex _lock;  // recursive: T's Awake may ask for Instance()

private:
    // On first use: a template's statics exist only for the Ts a program uses.
    static void RegisterReset() {
        static const EngineState::Facility reset{[] {
            applicationIsQuitting = false;
            _instance = {};
        }};
    }
};

}  // namespace vyr
