/*
 * Queues events until `TakeAll` hands them over, oldest first.
 */
#include "services/EventCache.h"

#include "platform/core/Log.h"

namespace vyr {

void EventCache::Push(AnalyticEventData event) {
    // Room is made before the new event is added, so with 500 held and a capacity of 500 the size
    // stays at 500.
    if (m_Events.size() >= m_Capacity) {
        m_Events.pop_front();
        // Compares the count before the increment, so the first drop warns and later ones are only
        // counted.
        if (m_Dropped++ == 0) {
            Log::Warning(m_SinkName + " analytics cache is full (" + std::to_string(m_Capacity) +
                         " events): the oldest cached events are dropped from now on");
        }
    }
    m_Events.push_back(std::move(event));
}

std::vector<AnalyticEventData> EventCache::TakeAll() {
    std::vector<AnalyticEventData> events(std::make_move_iterator(m_Events.begin()),
                                          std::make_move_iterator(m_Events.end()));
    m_Events.clear();
    return events;
}

}  // namespace vyr
