#pragma once

#include <string_view>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

/// Pattern for a new controller: registers in `Controllers`, is served while its object is on,
/// and answers "NONE" by logging "event none".
class _EmptyController : public _BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
    bool IsActive() override;
    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
};

}  // namespace vyr
