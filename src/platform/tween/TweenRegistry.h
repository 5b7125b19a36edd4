#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace vyr {

/// Engine-internal: the process-wide store of live tweens behind `TweenManager`, `Tween` and
/// `Sequence`. Nodes are freed only when no engine call is running (no callback is on the
/// stack), so a callback may kill or create any tween, itself included. Main thread only.
class TweenRegistry {
public:
    static TweenRegistry& Get();

    /// The settings with unusable numbers replaced (and a warning naming them).
    static TweenDef Checked(const TweenDef& def);
    /// A finite duration >= 0 (0, with a warning, for anything else).
    static double CheckedDuration(float seconds, const char* what = "duration");

    uint64_t NextSerial() { return ++m_LastSerial; }
    /// Takes a new top-level node; it is advanced from the next `Advance` on.
    void AddRoot(std::unique_ptr<TweenNode> node);
    /// The live node with this serial (top-level or nested), or null.
    TweenNode* Find(uint64_t serial) const;
    /// Hands a top-level node over to a sequence (it stays findable by serial).
    std::unique_ptr<TweenNode> TakeRoot(TweenNode& node);

    /// Removes the node (and what is nested in it) and runs the kill callbacks, nested first.
    void Kill(TweenNode& node);
    /// Jumps a top-level node to its end (the end of the current loop when endless), running
    /// what it passes and its completion, then kills it.
    void Complete(TweenNode& node);
    void Advance(float scaledDelta, float unscaledDelta);
    /// Drops everything without callbacks.
    void Clear();
    std::size_t LiveCount() const;

    /// Applies `act` to every live top-level node that `match` accepts, chosen before any is
    /// acted on. Returns how many were acted on.
    int ForEachRoot(const std::function<bool(const TweenNode&)>& match,
                    const std::function<void(TweenNode&)>& act);

private:
    /// Marks an engine call in progress; the outermost one frees dead nodes on its way out.
    class Busy {
    public:
        explicit Busy(TweenRegistry& registry) : m_Registry(registry) { ++registry.m_BusyDepth; }
        ~Busy() {
            if (--m_Registry.m_BusyDepth == 0) m_Registry.Compact();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenRegistry& m_Registry;
    };

    void Compact();

    std::vector<std::unique_ptr<TweenNode>> m_Roots;  ///< creation order; null or killed: dead
    std::unordered_map<uint64_t, TweenNode*> m_Live;
    uint64_t m_LastSerial = 0;
    int m_BusyDepth = 0;
    bool m_NeedsCompact = false;
    bool m_Advancing = false;
};

}  // namespace vyr
