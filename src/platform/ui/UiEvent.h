#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vyr {

/// A list of listeners called in the order they were added (a button's onClick, an event
/// trigger entry). `AddListener` returns an id for `RemoveListener`. Listeners may add or
/// remove listeners while being called: the call goes to the listeners present when it began,
/// except those removed meanwhile. Main thread only.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; an empty function is refused and returns 0. Ids start at 1.
    int AddListener(Listener listener) {
        if (!listener) return 0;
        int id = ++m_NextId;
        m_Listeners.push_back({id, std::move(listener)});
        return id;
    }
    /// Removes one listener; false when the id is unknown (already removed, or 0).
    bool RemoveListener(int id) {
        for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it) {
            if (it->id == id) {
                m_Listeners.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    std::size_t ListenerCount() const { return m_Listeners.size(); }

    void Invoke(Args... args) {
        // A snapshot, so listeners that change the list do not upset the walk; each one is
        // checked again before its call so a removed listener is not called.
        std::vector<Entry> snapshot = m_Listeners;
        for (const Entry& entry : snapshot) {
            if (Contains(entry.id)) entry.listener(args...);
        }
    }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    bool Contains(int id) const {
        for (const Entry& e : m_Listeners) {
            if (e.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> m_Listeners;
    int m_NextId = 0;
};

}  // namespace vyr
