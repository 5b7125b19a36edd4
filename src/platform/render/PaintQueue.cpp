/*
 * Keeps a first-in, first-out list of weak references to textures whose painting was put off, and
 * paints them by reading their pixels. One mutex guards the list and is held only while the list
 * itself is touched. TakeWaiting hands out a strong reference, so the texture lives until its
 * painter returns.
 */
#include "platform/render/PaintQueue.h"

#include <chrono>
#include <deque>
#include <mutex>

#include "platform/core/EngineState.h"
#include "platform/render/Texture.h"

namespace vyr {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::weak_ptr<Texture>> entries;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

const EngineState::Facility kPaintQueue{[] { PaintQueue::Clear(); }, EngineState::Order::Holders};

/// The oldest texture still waiting, taken off the queue; null when none waits.
std::shared_ptr<Texture> TakeWaiting() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    while (!queue.entries.empty()) {
        std::shared_ptr<Texture> texture = queue.entries.front().lock();
        // The entry goes whether or not it is usable, which is how dropped and already painted
        // textures leave the list.
        queue.entries.pop_front();
        if (texture && texture->IsPending()) return texture;
    }
    return nullptr;
}

}  // namespace

void PaintQueue::Add(const std::shared_ptr<Texture>& texture) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.entries.push_back(texture);
}

std::size_t PaintQueue::PaintFor(double seconds) {
    std::shared_ptr<Texture> texture = TakeWaiting();
    if (!texture) return 0;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    // Painting outside the lock: a painter may make (and queue) textures of its own.
    do {
        // The clock is tested before the next TakeWaiting, so running out of time cannot take a
        // texture off the queue and leave it unpainted.
        texture->Pixels();
    } while (Clock::now() < end && (texture = TakeWaiting()));
    return Size();
}

void PaintQueue::PaintAll() {
    while (std::shared_ptr<Texture> texture = TakeWaiting()) texture->Pixels();
}

std::size_t PaintQueue::Size() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.entries.size();
}

void PaintQueue::Clear() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.entries.clear();
}

}  // namespace vyr
