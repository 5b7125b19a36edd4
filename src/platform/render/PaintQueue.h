#pragma once

#include <cstddef>
#include <memory>

namespace vyr {

class Texture;

/// Deferred textures still waiting for their painter, oldest first, so that idle time can
/// paint them before they are first shown. Held weakly: a texture dropped unpainted is never
/// painted. Textures may be queued from any thread; painting happens on the main thread.
class PaintQueue {
public:
    /// Queues a texture made by `Texture::Deferred`.
    static void Add(const std::shared_ptr<Texture>& texture);
    /// Paints waiting textures, oldest first, until `seconds` of real time have passed; one
    /// at least when any waits, so a long painter still moves the queue on. Returns how many
    /// entries are left (some may have been painted or dropped meanwhile).
    static std::size_t PaintFor(double seconds);
    /// Paints every waiting texture, those queued by the painting included.
    static void PaintAll();
    /// Entries left, painted or dropped ones not yet skipped included.
    static std::size_t Size();
    /// Forgets every entry; the textures still paint when first read.
    static void Clear();
};

}  // namespace vyr
