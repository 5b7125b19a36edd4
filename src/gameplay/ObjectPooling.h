#pragma once

#include <vector>

#include "config/TypeFruit.h"
#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

class Fruit;

/// The fruit pool: fruits made up front so that play creates no scene objects. Registered in
/// `Pool` as `ObjectPooling` (the `Pooling()` accessor). Its fruits live switched off under the
/// play field's `boxFruit` until they are taken. Main thread only.
class ObjectPooling : public _BaseBehaviour, public IGroup {
public:
    /// Fruits made per type `T1` ... `T11` by `InitFruitPool`.
    static constexpr int FRUITS_PER_TYPE = 10;

    /// Every fruit the pool ever made (a destroyed one reads as null and is skipped).
    std::vector<WeakRef<Fruit>> listPoolFruit;

    /// Makes `FRUITS_PER_TYPE` switched-off fruits of each chain type from the current theme;
    /// before a theme is in force (the game's data not yet loaded) it waits for one.
    void InitFruitPool();
    /// An active, reset fruit of `type`: the first switched-off one of that type, or a new one
    /// when there is none. Null (logged) when no fruit of that type can be made.
    Fruit* GetFruitFromPool(TypeFruit type);

    void LocateGroup() override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Fruit* CreateFruit(TypeFruit type);
    bool m_Initialised = false;
};

}  // namespace vyr
