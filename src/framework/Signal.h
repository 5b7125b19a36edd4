#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vyr {

/// An event hook (`onShow`, `onHideDone`, ...): handlers added in order and invoked in that
/// order. Handlers may add or remove handlers while it is invoked; those changes apply from the
/// next invocation. Main thread only.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler (empty ones are ignored); returns an id for `Remove` (0 when ignored).
    int Add(Handler handler) {
        if (!handler) return 0;
        m_Handlers.push_back({++m_NextId, std::move(handler)});
        return m_NextId;
    }
    void Remove(int id) {
        std::erase_if(m_Handlers, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAll() { m_Handlers.clear(); }
    bool Empty() const { return m_Handlers.empty(); }
    std::size_t Count() const { return m_Handlers.size(); }

    void Invoke(Args... args) const {
        // A copy, so a handler that changes the list does not disturb this walk.
        std::vector<Entry> handlers = m_Handlers;
        for (const Entry& e : handlers) e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> m_Handlers;
    int m_NextId = 0;
};

}  // namespace vyr
