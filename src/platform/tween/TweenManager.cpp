/*
 * Builds the bulk tween operations from two parts: a predicate that picks nodes and an action
 * applied to the picked ones. Both go to the registry's ForEachRoot, which walks the top-level
 * nodes and returns how many it acted on; the kill, pause, play and count calls hand that number
 * back. No tween state is held here, and stepping, clearing and the live count pass straight
 * through to the registry.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/TweenRegistry.h"

namespace vyr {

namespace {

using Match = std::function<bool(const TweenNode&)>;

Match ById(const TweenKey& id) {
    return [id](const TweenNode& n) { return n.HasId(id); };
}
Match ByTarget(const Object* target) {
    return [target](const TweenNode& n) { return n.UsesTarget(target); };
}
bool Any(const TweenNode&) {
    return true;
}

// A completion asked for from inside the tween's own callback is only noted at first, yet it
// counts.
int Kill(const Match& match, bool complete) {
    TweenRegistry& registry = TweenRegistry::Get();
    return registry.ForEachRoot(match, [&registry, complete](TweenNode& node) {
        if (complete) {
            registry.Complete(node);
        } else {
            registry.Kill(node);
        }
    });
}

// Changes only the flag that Advance checks, so the clock stays where it is; tweens already in the
// wanted state are counted too.
int SetPlaying(const Match& match, bool playing) {
    return TweenRegistry::Get().ForEachRoot(match,
                                            [playing](TweenNode& node) { node.playing = playing; });
}

int Count(const Match& match) {
    return TweenRegistry::Get().ForEachRoot(match, [](TweenNode&) {});
}

}  // namespace

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
    TweenRegistry::Get().Advance(scaledDelta, unscaledDelta);
}

void TweenManager::Clear() {
    TweenRegistry::Get().Clear();
}

std::size_t TweenManager::LiveCount() {
    return TweenRegistry::Get().LiveCount();
}

int TweenManager::KillById(const TweenKey& id, bool complete) {
    return Kill(ById(id), complete);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    return Kill(ByTarget(target), complete);
}

int TweenManager::KillAll(bool complete) {
    return Kill(Any, complete);
}

// An empty list kills everything, and an unset key in it spares nothing, since HasId is false for
// it.
int TweenManager::KillAllExcept(const std::vector<TweenKey>& keepIds, bool complete) {
    return Kill(
        [&keepIds](const TweenNode& n) {
            return std::none_of(keepIds.begin(), keepIds.end(),
                                [&n](const TweenKey& id) { return n.HasId(id); });
        },
        complete);
}

int TweenManager::PauseById(const TweenKey& id) {
    return SetPlaying(ById(id), false);
}
int TweenManager::PlayById(const TweenKey& id) {
    return SetPlaying(ById(id), true);
}
int TweenManager::PauseByTarget(const Object* target) {
    return SetPlaying(ByTarget(target), false);
}
int TweenManager::PlayByTarget(const Object* target) {
    return SetPlaying(ByTarget(target), true);
}
int TweenManager::PauseAll() {
    return SetPlaying(Any, false);
}
int TweenManager::PlayAll() {
    return SetPlaying(Any, true);
}

int TweenManager::CountById(const TweenKey& id) {
    return Count(ById(id));
}
int TweenManager::CountByTarget(const Object* target) {
    return Count(ByTarget(target));
}

}  // namespace vyr
