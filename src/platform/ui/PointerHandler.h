#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace vyr {

/// Base of UI components that take pointer events (buttons, event triggers). The event system
/// finds, from the top-most graphic hit, the nearest object up the tree whose handler takes
/// press or click events, and separately the nearest that takes drag events; the press's
/// release, click and drags go to those same handlers. Handlers run on the main thread
/// during `EventSystem::Route`; they may show, hide, create or destroy UI freely.
class PointerHandler : public Component {
public:
    /// Whether this handler wants events of `type` (used to pick the handler of a press).
    virtual bool HandlesPointer(PointerEventType type) const = 0;
    /// Whether it currently accepts a press, click or drag (a button that is not
    /// interactable says no). Groups that are not interactable are checked by the event
    /// system on top of this.
    virtual bool AcceptsPointer() const { return true; }

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace vyr
