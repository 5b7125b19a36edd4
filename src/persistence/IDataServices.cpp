/*
 * Keeps one process-wide hub pointer beside a weak reference to its component. The pointer is
 * handed out only while that reference is live, so a destroyed hub is not reached through it.
 */
#include "persistence/IDataServices.h"

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

struct Registration {
    IDataServices* hub = nullptr;
    WeakRef<Component> life;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}

const EngineState::Facility kRegistration{[] { Registered() = {}; }};

}  // namespace

IDataServices* IDataServices::Current() {
    const Registration& r = Registered();
    return r.life ? r.hub : nullptr;
}

void IDataServices::Register(IDataServices* hub, Component* hubComponent) {
    Registered() = {hub, WeakRef<Component>(hubComponent)};
}

}  // namespace vyr
