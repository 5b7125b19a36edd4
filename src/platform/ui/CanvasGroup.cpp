/*
 * Works out what the groups on an object and its ancestors add up to: alphas multiply and switches
 * are ANDed, so one group that is off wins, and an object with no groups gets 1 or true. The three
 * queries share one upward walk, and a flipped switch raises the version so that cached answers
 * can be told apart from current ones.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace vyr {
namespace {

/// Walks the groups from the object upwards until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            const auto* g = SceneObject::As<CanvasGroup>(c.get());
            if (!g || !g->Enabled() || g->IsDestroyPending()) continue;
            visit(*g);
            // Acted on only after the object's whole component list, so a second group on the same
            // object still counts.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

GroupSwitch& GroupSwitch::operator=(bool on) {
    if (on != m_On) ++CanvasGroup::s_Version;
    m_On = on;
    return *this;
}

float CanvasGroup::ClampedAlpha() const {
    // NaN would fail both comparisons below and come out unchanged, so it is caught first.
    if (!std::isfinite(alpha)) return 0.0f;
    return alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.ClampedAlpha(); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&on](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&on](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace vyr
