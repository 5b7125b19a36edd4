/*
 * Owns the top-level tweens and moves their clocks once per frame. A slot vector holds them in
 * creation order, while a serial map finds live nodes, nested ones included. Killing a node marks
 * it and takes it out of the map but frees nothing. Calls that run tween callbacks hold a `Busy`,
 * and the outermost one compacts the slots and destroys the dead on its way out, so node pointers
 * and slot indexes stay valid across callbacks.
 */
#include "platform/tween/TweenRegistry.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"

namespace vyr {

namespace {

// A NaN let through here would stay in each clock it was added to.
float SanitizeDelta(float delta) {
    return std::isfinite(delta) && delta > 0.0f ? delta : 0.0f;
}

const EngineState::Facility kTweens{[] { TweenRegistry::Get().Clear(); },
                                    EngineState::Order::Holders};

}  // namespace

TweenRegistry& TweenRegistry::Get() {
    static TweenRegistry registry;
    return registry;
}

// A bad delay becomes 0 and a bad time scale becomes 1, both with a warning; overshoot and period
// fall back to their defaults silently.
TweenDef TweenRegistry::Checked(const TweenDef& def) {
    TweenDef checked = def;
    checked.delay = static_cast<float>(CheckedDuration(def.delay, "delay"));
    if (!std::isfinite(def.timeScale) || def.timeScale < 0.0f) {
        Log::Warning("Tween: time scale " + std::to_string(def.timeScale) +
                     " is not a finite number >= 0; using 1");
        checked.timeScale = 1.0f;
    }
    if (!std::isfinite(def.overshoot)) checked.overshoot = Ease::DEFAULT_OVERSHOOT;
    if (!std::isfinite(def.period)) checked.period = Ease::DEFAULT_PERIOD;
    return checked;
}

double TweenRegistry::CheckedDuration(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Warning(std::string("Tween: ") + what + " " + std::to_string(seconds) +
                 " is not a finite number of seconds >= 0; using 0");
    return 0.0;
}

void TweenRegistry::AddRoot(std::unique_ptr<TweenNode> node) {
    // The size before the push is the slot the node is about to take: the third node gets index 2.
    node->m_RootIndex = m_Roots.size();
    // Must come before the move below, which leaves `node` null.
    m_Live[node->serial] = node.get();
    m_Roots.push_back(std::move(node));
}

TweenNode* TweenRegistry::Find(uint64_t serial) const {
    auto it = m_Live.find(serial);
    return it == m_Live.end() ? nullptr : it->second;
}

// Returns null for a nested node or one that is not in its recorded slot. The emptied slot stays
// as null, so the other indexes and a walk in progress remain valid until `Compact` closes the
// gap.
std::unique_ptr<TweenNode> TweenRegistry::TakeRoot(TweenNode& node) {
    if (node.m_Parent || node.m_RootIndex >= m_Roots.size() ||
        m_Roots[node.m_RootIndex].get() != &node) {
        return nullptr;
    }
    std::unique_ptr<TweenNode> taken = std::move(m_Roots[node.m_RootIndex]);
    m_NeedsCompact = true;
    return taken;
}

void TweenRegistry::Kill(TweenNode& node) {
    if (node.m_Killed) return;
    Busy busy(*this);
    std::vector<TweenNode*> nested;
    node.CollectNested(nested);
    // The whole tree is marked dead before the first callback runs, so a callback that kills any
    // of these nodes again returns early and no kill callback runs twice.
    node.m_Killed = true;
    m_Live.erase(node.serial);
    for (TweenNode* n : nested) {
        n->m_Killed = true;
        m_Live.erase(n->serial);
    }
    // A nested node has no slot in `m_Roots`, so its death leaves nothing to compact.
    if (!node.m_Parent) m_NeedsCompact = true;
    for (TweenNode* n : nested) {
        if (n->m_OnKill) n->m_OnKill();
    }
    if (node.m_OnKill) node.m_OnKill();
}

void TweenRegistry::Complete(TweenNode& node) {
    if (node.m_Killed) return;
    if (node.m_InGoto) {
        // Asked from one of its own callbacks: finish that move first, then complete.
        node.m_CompleteRequested = true;
        return;
    }
    Busy busy(*this);
    if (node.TargetGone()) {
        Kill(node);
        return;
    }
    const bool endless = node.IsInfinite();
    // With a delay of 1 s and three loops of 2 s the target is 1 + 2 * 3 = 7 s. For an endless
    // node the loop count is negative, so `Span` would give a useless time.
    node.Goto(endless ? node.EndOfCurrentLoop() : node.Span());
    node.m_CompleteRequested = false;
    if (node.m_Killed) return;
    if (endless && !node.m_CompleteFired) {
        // Set before the callback runs, so a completion asked for from inside it does not fire it
        // again.
        node.m_CompleteFired = true;
        if (!node.Fire(node.m_OnComplete)) return;
    }
    Kill(node);
}

void TweenRegistry::Advance(float scaledDelta, float unscaledDelta) {
    if (m_Advancing) {
        Log::Error("TweenManager::Advance called from a tween callback; ignored");
        return;
    }
    Busy busy(*this);
    m_Advancing = true;
    const double scaled = SanitizeDelta(scaledDelta);
    const double unscaled = SanitizeDelta(unscaledDelta);
    // Tweens created during this walk are appended beyond `count` and first move next frame.
    const std::size_t count = m_Roots.size();
    // Walks by index because a callback that creates a tween can reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = m_Roots[i].get();
        if (!node || node->m_Killed) continue;
        // Checked before `playing`, so a paused tween is also dropped once its target is gone.
        if (node->TargetGone()) {
            Kill(*node);
            continue;
        }
        if (!node->playing) continue;
        const double dt = (node->ignoreTimeScale ? unscaled : scaled) * node->timeScale;
        // A started tween skips a zero step, so it gets no callbacks while time stands still; one
        // that has not started still goes through `Goto`.
        if (dt <= 0.0 && node->m_Started) continue;
        node->Goto(node->m_Elapsed + dt);
        if (node->m_Killed) continue;
        if (node->m_CompleteRequested) {
            Complete(*node);
        } else if (node->IsFinished()) {
            Kill(*node);
        }
    }
    m_Advancing = false;
}

void TweenRegistry::Clear() {
    // From here on every lookup by serial fails, whichever path follows.
    m_Live.clear();
    if (m_BusyDepth > 0) {
        // Called from a callback: nodes may be on the stack, so only mark them.
        for (auto& root : m_Roots) {
            if (root) root->m_Killed = true;
        }
        m_NeedsCompact = true;
        return;
    }
    // The nodes are destroyed on return, when the store is already empty, so captures that call
    // back in find no half-destroyed entries.
    std::vector<std::unique_ptr<TweenNode>> dead = std::move(m_Roots);
    m_Roots.clear();
}

std::size_t TweenRegistry::LiveCount() const {
    std::size_t count = 0;
    for (const auto& root : m_Roots) count += root && !root->m_Killed ? 1 : 0;
    return count;
}

// `match` must not create tweens, as that could invalidate the loop over the slots. Serials are
// kept instead of pointers because acting on one node may kill a later one: if the first of three
// kills the third, two are acted on and 2 is returned.
int TweenRegistry::ForEachRoot(const std::function<bool(const TweenNode&)>& match,
                               const std::function<void(TweenNode&)>& act) {
    Busy busy(*this);
    std::vector<uint64_t> chosen;
    for (const auto& root : m_Roots) {
        if (root && !root->m_Killed && match(*root)) chosen.push_back(root->serial);
    }
    int acted = 0;
    for (uint64_t serial : chosen) {
        TweenNode* node = Find(serial);
        if (!node || node->m_Parent) continue;
        act(*node);
        ++acted;
    }
    return acted;
}

void TweenRegistry::Compact() {
    if (!m_NeedsCompact) return;
    m_NeedsCompact = false;
    // Dead nodes are moved out before they are destroyed: their callbacks' captures may call
    // back into the engine while they go.
    std::vector<std::unique_ptr<TweenNode>> dead;
    std::size_t kept = 0;
    for (auto& root : m_Roots) {
        if (!root) continue;
        if (root->m_Killed) {
            dead.push_back(std::move(root));
            continue;
        }
        // Slots [A, null, killed B, C] become [A, C], with C's index going from 3 to 1. A node
        // already in place is moved onto itself, which `unique_ptr` survives.
        root->m_RootIndex = kept;
        m_Roots[kept++] = std::move(root);
    }
    m_Roots.resize(kept);
    // Keeps a call made from a destructor from starting another `Compact` inside `clear()`;
    // whatever such calls kill is collected when this `Busy` ends.
    Busy busy(*this);
    dead.clear();
}

}  // namespace vyr
