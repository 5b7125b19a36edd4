/*
 * Plays a timeline of nested tweens and callbacks kept sorted by start time. Building calls place
 * items and stretch the loop length; Play then turns a span of overall time into one pass per loop
 * touched. Forward passes go through SweepForward, which fires callbacks, while backward ones go
 * through ShowAt, which sets values only. User code can kill the sequence during a pass, so the
 * walks test Dead() after calls that may run it and stop at once.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenRegistry.h"

namespace vyr {

// The length starts at 0 and grows with each item; the fixed linear ease replaces the one in def.
SequenceNode::SequenceNode(uint64_t serial_, const TweenDef& def, TweenRegistry& registry)
    : TweenNode(serial_, def, 0.0, EaseType::Linear), m_Registry(registry) {}

void SequenceNode::Insert(double start, std::unique_ptr<TweenNode> node) {
    node->m_Parent = this;
    node->RefuseEndless("tween inside a sequence");
    const double end = start + node->Span();
    AddItem(Item{start, std::move(node), {}});
    ExtendTo(end);
}

void SequenceNode::Insert(double start, std::function<void()> callback) {
    AddItem(Item{start, nullptr, std::move(callback)});
    ExtendTo(start);
}

// upper_bound puts a new item behind those with the same start: with starts 0, 1, 1, 2, another 1
// goes to index 3. m_LastStart follows the item added last, even when it lands in the middle.
void SequenceNode::AddItem(Item item) {
    m_LastStart = item.start;
    auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    m_Items.insert(at, std::move(item));
}

void SequenceNode::AppendInterval(double seconds) {
    // Must be read before the length grows: after a 1 second interval on a length of 2,
    // LastStart() is 2 and the length 3.
    m_LastStart = LoopDuration();
    ExtendTo(LoopDuration() + seconds);
}

void SequenceNode::ExtendTo(double duration) {
    SetLoopDuration(std::max(LoopDuration(), duration));
}

bool SequenceNode::IsLocked() const {
    for (const TweenNode* n = this; n; n = n->m_Parent) {
        if (n->m_Started || n->m_Elapsed > 0.0) return true;
    }
    return false;
}

bool SequenceNode::UsesTarget(const Object* target) const {
    if (TweenNode::UsesTarget(target)) return true;
    for (const Item& item : m_Items) {
        if (item.node && !item.node->IsKilled() && item.node->UsesTarget(target)) return true;
    }
    return false;
}

bool SequenceNode::HasId(const TweenKey& id) const {
    if (TweenNode::HasId(id)) return true;
    for (const Item& item : m_Items) {
        if (item.node && !item.node->IsKilled() && item.node->HasId(id)) return true;
    }
    return false;
}

// Lists a nested node before its own children; the pointers stay owned by the items.
void SequenceNode::CollectNested(std::vector<TweenNode*>& out) {
    for (Item& item : m_Items) {
        if (!item.node || item.node->IsKilled()) continue;
        out.push_back(item.node.get());
        item.node->CollectNested(out);
    }
}

void SequenceNode::Startup() {
    RefuseEndlessZeroLength("sequence");
}

void SequenceNode::Play(double prevPos, double pos) {
    const bool fresh = prevPos < 0.0;
    if (LoopDuration() <= 0.0) {
        // Nothing but callbacks at time 0: every loop is one pass over them.
        if (!fresh) return;
        for (int loop = 0; loop < Loops(); ++loop) {
            PlayLoop(loop, -1.0, 0.0, true);
            if (Dead()) return;
        }
        return;
    }
    if (pos < prevPos) {
        // Only a yoyo-ing parent moves a sequence backwards: show, do not call.
        const LoopPoint b = Locate(pos);
        ShowAt(IsBackwardLoop(b.loop) ? LoopDuration() - b.local : b.local);
        return;
    }
    // With a length of 2, going from loop 0 at 1.5 to loop 2 at 0.5 plays 1.5 to 2, then all of
    // loop 1, then loop 2 up to 0.5.
    const LoopPoint a = fresh ? LoopPoint{0, -1.0} : Locate(prevPos);
    const LoopPoint b = Locate(pos);
    for (int loop = a.loop; loop <= b.loop; ++loop) {
        const bool enters = fresh ? true : loop > a.loop;
        // The sweep excludes its lower bound, so an entered loop starts from -1 to include
        // callbacks at time 0.
        const double from = enters ? -1.0 : a.local;
        const double to = loop == b.loop ? b.local : LoopDuration();
        PlayLoop(loop, from, to, enters);
        if (Dead()) return;
    }
}

void SequenceNode::PlayLoop(int loop, double from, double to, bool fresh) {
    // Only a restart jumps from the end to the start and needs a rewind; yoyo loops meet at the
    // same end.
    if (fresh && loop > 0 && !IsBackwardLoop(loop) && !IsBackwardLoop(loop - 1)) RewindItems();
    if (IsBackwardLoop(loop)) {
        ShowAt(LoopDuration() - to);
    } else {
        SweepForward(from, to);
    }
}

void SequenceNode::SweepForward(double from, double to) {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        Item& item = m_Items[i];
        if (item.start > to) break;
        if (!item.node) {
            // A pass from 1 to 2 runs a callback at 2 but not one at 1, which the pass before has
            // run.
            if (from < item.start && !Fire(item.callback)) return;
            continue;
        }
        TweenNode& node = *item.node;
        if (!Usable(node)) continue;
        if (from >= 0.0 && item.start + node.Span() < from) continue;  // ended before this pass
        node.Goto(to - item.start);
        if (Dead()) return;
    }
}

void SequenceNode::ShowAt(double time) {
    // Later items go back first, last to first, so that of several tweens on one value the
    // earliest start value remains; the reached items then write over it in time order.
    for (std::size_t i = m_Items.size(); i-- > 0;) {
        Item& item = m_Items[i];
        if (item.node && item.start > time && item.node->m_Started && Usable(*item.node)) {
            item.node->Goto(0.0);
            if (Dead()) return;
        }
    }
    for (Item& item : m_Items) {
        if (item.start > time) break;
        if (item.node && Usable(*item.node)) {
            item.node->Goto(time - item.start);
            if (Dead()) return;
        }
    }
}

void SequenceNode::RewindItems() {
    for (std::size_t i = m_Items.size(); i-- > 0;) {
        if (m_Items[i].node && Usable(*m_Items[i].node)) m_Items[i].node->Rewind();
        if (Dead()) return;
    }
}

void SequenceNode::ShowStart() {
    RewindItems();
}

// Not a pure query: it kills a node whose target is gone. The item stays in m_Items, so each walk
// has to ask again.
bool SequenceNode::Usable(TweenNode& node) {
    if (node.IsKilled()) return false;
    if (node.TargetGone()) {
        m_Registry.Kill(node);
        return false;
    }
    return true;
}

}  // namespace vyr
