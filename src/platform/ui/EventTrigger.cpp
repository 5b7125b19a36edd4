/*
 * Keeps a flat list of entries, one event kind and its listeners in each, and runs the matching
 * ones when a pointer event arrives. Listeners are added to the first entry of a kind, while
 * removal and dispatch walk the whole list.
 */
#include "platform/ui/EventTrigger.h"

#include <algorithm>

namespace vyr {

EventTrigger::Entry& EventTrigger::GetOrAddEntry(EventTriggerType type) {
    if (Entry* e = FindEntry(type)) return *e;
    triggers.push_back(Entry{type, {}});
    // The reference points into the vector, so a later push_back may leave it dangling; use it at
    // once, as AddListener does.
    return triggers.back();
}

EventTrigger::Entry* EventTrigger::FindEntry(EventTriggerType type) {
    for (Entry& e : triggers) {
        if (e.eventID == type) return &e;
    }
    return nullptr;
}

int EventTrigger::AddListener(EventTriggerType type,
                              UiEvent<PointerEventData&>::Listener listener) {
    return GetOrAddEntry(type).callback.AddListener(std::move(listener));
}

bool EventTrigger::RemoveListener(EventTriggerType type, int id) {
    for (Entry& e : triggers) {
        // The kind is compared first, so an id is not tried on entries of other kinds.
        if (e.eventID == type && e.callback.RemoveListener(id)) return true;
    }
    return false;
}

bool EventTrigger::HandlesPointer(PointerEventType type) const {
    return std::any_of(triggers.begin(), triggers.end(),
                       [type](const Entry& e) { return e.eventID == type; });
}

void EventTrigger::Dispatch(EventTriggerType type, PointerEventData& data) {
    // Callbacks may add entries (moving the list), so each entry's listeners are copied
    // before they run.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        UiEvent<PointerEventData&> callback = triggers[i].callback;
        callback.Invoke(data);
    }
}

}  // namespace vyr
