#pragma once

#include "persistence/IDataService.h"
#include "persistence/IJsonService.h"
#include "platform/scene/Component.h"

namespace vyr {

/// What the player-data side needs of the services hub: the two data services over the
/// preference store, the JSON service, and the hub's save. The hub registers itself here when
/// it is located (as it registers in `Controllers` under its own type), so this layer reaches
/// it without depending on the services layer. Each accessor binds the services on first use
/// and never fails. Main thread only.
class IDataServices {
public:
    virtual ~IDataServices() = default;
    /// The plain data service.
    virtual IDataService& DataNormal() = 0;
    /// The encrypted data service.
    virtual IDataService& DataSecure() = 0;
    virtual IJsonService& Json() = 0;
    /// Writes the hub's own records and commits both stores to disk (one transaction).
    virtual void SaveData() = 0;

    /// The registered hub, or null when none is registered or its component is destroyed.
    static IDataServices* Current();
    /// Registers the hub; `hubComponent` is the hub itself as a component, whose life decides
    /// how long the registration holds. Replaces any earlier hub.
    static void Register(IDataServices* hub, Component* hubComponent);
};

}  // namespace vyr
