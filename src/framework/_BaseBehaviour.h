#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/IData.h"
#include "framework/Pool.h"

namespace vyr {

/// Base of the game's components: cached look-ups plus the data records' shortcut accessors to
/// the shared objects (`IDataExt`), and the object pool's. Each accessor is a plain registry
/// look-up, never cached, so it always sees the current registration. Inside a derived class
/// `Game()` names the accessor; write `vyr::Game` for the record type.
class _BaseBehaviour : public BaseBehaviour, public IDataExt {
public:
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
