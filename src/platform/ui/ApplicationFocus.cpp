/*
 * Delivers focus and pause changes to the components of a scene that implement the handler
 * interface. Both entry points wrap their notification in a lambda and share Broadcast, which
 * gathers the targets first and calls them afterwards.
 */
#include "platform/ui/ApplicationFocus.h"

#include <vector>

#include "platform/scene/Scene.h"

namespace vyr {
namespace {

template <class F>
void Broadcast(Scene& scene, F&& call) {
    // Collected first and held weakly: a handler may destroy or disable others.
    std::vector<WeakRef<Component>> targets;
    for (Component* c : scene.FindObjectsOfType<Component>()) {
        if (dynamic_cast<IApplicationFocusHandler*>(c)) targets.emplace_back(c);
    }
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        // Checked right before each call, since an earlier handler may have changed this component
        // after it was collected.
        if (!c || !c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        // The cast cannot give null here, because only components that passed the same cast were
        // collected.
        call(*dynamic_cast<IApplicationFocusHandler*>(c));
    }
}

}  // namespace

void ApplicationFocus::RaiseFocus(Scene& scene, bool hasFocus) {
    Broadcast(scene, [hasFocus](IApplicationFocusHandler& h) { h.OnApplicationFocus(hasFocus); });
}

void ApplicationFocus::RaisePause(Scene& scene, bool paused) {
    Broadcast(scene, [paused](IApplicationFocusHandler& h) { h.OnApplicationPause(paused); });
}

}  // namespace vyr
