/*
 * Builds a sequence by moving top-level tweens, pauses and callbacks into a SequenceNode, which
 * each call looks up again in TweenRegistry by serial number. Append, Join and Insert go through
 * Place(), which asks Editable() for the node and Adopt() for the tween, then inserts at a time
 * given by a small function. Building has to finish before the sequence starts; a refused call
 * logs a warning and leaves the sequence as it was, and the editing calls return the handle for
 * chaining.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenRegistry.h"

namespace vyr {

namespace {

/// The sequence node behind the handle when it may still be built, else null with a warning.
SequenceNode* Editable(uint64_t serial, const char* operation) {
    // The cast gives null for a tween that is not a sequence, so that case is reported as not
    // alive too.
    auto* node = dynamic_cast<SequenceNode*>(serial ? TweenRegistry::Get().Find(serial) : nullptr);
    const char* problem = !node              ? "it is not alive"
                          : node->IsLocked() ? "it has already started"
                                             : nullptr;
    if (problem) {
        Log::Warning(std::string("Sequence: ") + operation + " ignored because " + problem);
        return nullptr;
    }
    return node;
}

/// Takes `tween` out of the top level for `sequence`, or null with a warning saying why not.
std::unique_ptr<TweenNode> Adopt(SequenceNode& sequence, Tween tween, const char* operation) {
    TweenRegistry& registry = TweenRegistry::Get();
    TweenNode* child = tween.Serial() ? registry.Find(tween.Serial()) : nullptr;
    const char* problem = nullptr;
    if (!child) {
        problem = "the tween is not alive";
    } else if (child->IsNested()) {
        problem = "the tween is already in a sequence";
    } else if (child->HasStarted()) {
        problem = "the tween has already started";
    } else {
        // Starts at the sequence itself and climbs through its parents, so neither it nor a
        // sequence around it can be put inside; that would make a node own itself.
        for (const TweenNode* n = &sequence; n; n = n->Parent()) {
            if (n == child) problem = "a sequence cannot contain itself";
        }
    }
    // A null child has set problem by now, so it is not dereferenced here. Once taken, the tween
    // is owned by this pointer.
    std::unique_ptr<TweenNode> taken = problem ? nullptr : registry.TakeRoot(*child);
    if (!taken) {
        Log::Warning(std::string("Sequence: ") + operation + " ignored because " +
                     (problem ? problem : "the tween is not at the top level"));
    }
    return taken;
}

Sequence& Place(Sequence& self, uint64_t serial, Tween tween, const char* operation,
                double (*where)(const SequenceNode&, double), double at) {
    // The sequence is checked before the tween is taken, so a refusal here leaves the tween at the
    // top level.
    SequenceNode* node = Editable(serial, operation);
    if (!node) return self;
    if (auto child = Adopt(*node, tween, operation))
        node->Insert(where(*node, at), std::move(child));
    return self;
}

double AtEnd(const SequenceNode& node, double) {
    return node.LoopDuration();
}
// With LoopDuration() at 2.0 and LastStart() at 1.5, Append places a tween at 2.0 and Join at 1.5.
double AtLast(const SequenceNode& node, double) {
    return node.LastStart();
}
double AtTime(const SequenceNode&, double at) {
    return at;
}

}  // namespace

Sequence Sequence::Create(const TweenDef& def) {
    TweenRegistry& registry = TweenRegistry::Get();
    const uint64_t serial = registry.NextSerial();
    registry.AddRoot(std::make_unique<SequenceNode>(serial, TweenRegistry::Checked(def), registry));
    return Sequence(serial);
}

Sequence& Sequence::Append(Tween tween) {
    return Place(*this, Serial(), tween, "Append", AtEnd, 0.0);
}

Sequence& Sequence::Join(Tween tween) {
    return Place(*this, Serial(), tween, "Join", AtLast, 0.0);
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    return Place(*this, Serial(), tween, "Insert", AtTime,
                 TweenRegistry::CheckedDuration(atSeconds, "insert time"));
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* node = Editable(Serial(), "AppendInterval")) {
        node->AppendInterval(TweenRegistry::CheckedDuration(seconds, "interval"));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceNode* node = Editable(Serial(), "AppendCallback")) {
        node->Insert(node->LoopDuration(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceNode* node = Editable(Serial(), "InsertCallback")) {
        node->Insert(TweenRegistry::CheckedDuration(atSeconds, "insert time"), std::move(callback));
    }
    return *this;
}

// Gives the length of one loop, or 0 for a handle without a live node. Unlike the building calls,
// it also answers once the sequence has started.
float Sequence::Duration() const {
    const TweenNode* node = Serial() ? TweenRegistry::Get().Find(Serial()) : nullptr;
    return node ? static_cast<float>(node->LoopDuration()) : 0.0f;
}

}  // namespace vyr
