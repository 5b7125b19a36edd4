#pragma once

#include <vector>

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace vyr {

using EventTriggerType = PointerEventType;

/// Routes pointer events of its object to lists of callbacks, one list per entry. It takes the
/// kinds that have an entry (an entry with no listener still takes its kind). Several entries
/// of one kind all run, in list order. Typical use: a full-screen transparent image with a
/// trigger as the input surface of a game.
class EventTrigger : public PointerHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        UiEvent<PointerEventData&> callback;
    };

    std::vector<Entry> triggers;

    /// The first entry of a kind, made (at the end) when missing.
    Entry& GetOrAddEntry(EventTriggerType type);
    /// The first entry of a kind, or null.
    Entry* FindEntry(EventTriggerType type);
    /// Adds a callback to the first entry of the kind (made when missing); returns its id.
    int AddListener(EventTriggerType type, UiEvent<PointerEventData&>::Listener listener);
    /// Removes a callback from whichever entry of the kind holds it.
    bool RemoveListener(EventTriggerType type, int id);

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerDown(PointerEventData& data) override {
        Dispatch(EventTriggerType::PointerDown, data);
    }
    void OnPointerUp(PointerEventData& data) override {
        Dispatch(EventTriggerType::PointerUp, data);
    }
    void OnPointerClick(PointerEventData& data) override {
        Dispatch(EventTriggerType::PointerClick, data);
    }
    void OnBeginDrag(PointerEventData& data) override {
        Dispatch(EventTriggerType::BeginDrag, data);
    }
    void OnDrag(PointerEventData& data) override { Dispatch(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Dispatch(EventTriggerType::EndDrag, data); }

private:
    void Dispatch(EventTriggerType type, PointerEventData& data);
};

}  // namespace vyr
