#pragma once

#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "framework/SharedObjects.h"

namespace vyr {

/// The accessors every data record has to the shared objects; each is a plain registry
/// look-up (see `_BaseBehaviour`). Include the header of the object you read.
struct IDataExt {
    template <class T = ServicesController>
    static T* Services() {
        return Controllers::Get<T>();
    }
    template <class T = ::vyr::Game>
    static T* Game() {
        return Pool::Get<T>();
    }
    template <class T = GamePlayGroup>
    static T* GamePlay() {
        return Pool::Get<T>();
    }
    template <class T = PlayerSecret>
    static T* PlayerData() {
        return Pool::Get<T>();
    }
    template <class T = UIGroup>
    static T* UI() {
        return Pool::Get<T>();
    }
    template <class T = GameConfig>
    static T* Config() {
        return Pool::Get<T>();
    }
};

/// Marker of the data records (`Game`, `PlayerSecret`): plain objects, not components, that
/// reach the shared objects through the `IDataExt` accessors.
class IData : public IDataExt {
public:
    virtual ~IData() = default;
};

}  // namespace vyr
