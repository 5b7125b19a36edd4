#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "services/AnalyticEventData.h"

namespace vyr {

/// The in-memory cache of a sink whose service is not ready. Bounded: it keeps at most
/// `CAPACITY` events; a push beyond that drops the oldest one, and the first drop of the
/// cache's life costs one warning naming the sink. Lost when the process ends. Main thread only.
class EventCache {
public:
    static constexpr std::size_t CAPACITY = 500;

    explicit EventCache(std::string sinkName, std::size_t capacity = CAPACITY)
        : m_SinkName(std::move(sinkName)), m_Capacity(capacity == 0 ? 1 : capacity) {}

    void Push(AnalyticEventData event);
    /// Every cached event, oldest first; the cache is empty afterwards.
    std::vector<AnalyticEventData> TakeAll();

    std::size_t size() const { return m_Events.size(); }
    bool empty() const { return m_Events.empty(); }
    /// Events dropped for room since construction.
    std::size_t Dropped() const { return m_Dropped; }

private:
    std::string m_SinkName;
    std::size_t m_Capacity;
    std::deque<AnalyticEventData> m_Events;
    std::size_t m_Dropped = 0;
};

}  // namespace vyr
