#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "framework/SharedObjects.h"

namespace vyr {

/// Base of the game's components: cached look-ups plus shortcut accessors to the shared
/// objects. Each accessor is a plain registry look-up, never cached, so it always sees the
/// current registration. Inside a derived class `Game()` names the accessor; write
/// `vyr::Game` for the record type.
class _BaseBehaviour : public BaseBehaviour {
public:
    /// `Controllers::Get<ServicesController>()`.
    template <class T = ServicesController>
    static T* Services() {
        return Controllers::Get<T>();
    }
    /// `Pool::Get<Game>()` (creates a default record when none is registered).
    template <class T = ::vyr::Game>
    static T* Game() {
        return Pool::Get<T>();
    }
    /// `Pool::Get<GamePlayGroup>()`.
    template <class T = GamePlayGroup>
    static T* GamePlay() {
        return Pool::Get<T>();
    }
    /// `Pool::Get<PlayerSecret>()`.
    template <class T = PlayerSecret>
    static T* PlayerData() {
        return Pool::Get<T>();
    }
    /// `Pool::Get<UIGroup>()`.
    template <class T = UIGroup>
    static T* UI() {
        return Pool::Get<T>();
    }
    /// `Pool::Get<GameConfig>()`.
    template <class T = GameConfig>
    static T* Config() {
        return Pool::Get<T>();
    }
    /// `Pool::Get<ObjectPooling>()`.
    template <class T = ObjectPooling>
    static T* Pooling() {
        return Pool::Get<T>();
    }

    /// Shows or hides this component's own scene object.
    virtual void SetActive(bool isActive);
    /// Shows or hides the given object; nothing happens for null.
    virtual void SetActive(SceneObject* object, bool isActive);
    /// Shows or hides the component's object; nothing happens for null.
    virtual void SetActive(Component* component, bool isActive);
};

}  // namespace vyr
