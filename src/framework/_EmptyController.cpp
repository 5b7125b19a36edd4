/*
 * Registers itself in `Controllers` and answers `IsActive` from the hierarchy state, so a
 * switched-off parent makes it inactive too.
 */
#include "framework/_EmptyController.h"

#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "platform/core/Log.h"

namespace vyr {

bool _EmptyController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void _EmptyController::LocateController() {
    Controllers::Add(this);
}

void _EmptyController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::NONE) Log::Info("event none");
}

}  // namespace vyr
