/*
 * Recycles scene objects by template. Clone takes a parked copy or builds one, and Destroy parks
 * it again. Two maps work together: one lists the waiting copies of each template, the other
 * records which template a copy came from and whether it is parked. Both hold weak references, so
 * entries whose object has died are skipped or swept.
 */
#include "framework/TemplateHelper.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace vyr {

namespace {

// The pooled flag keeps a second Destroy from parking a copy twice, which would let Clone hand it
// out to two callers.
struct Origin {
    WeakRef<SceneObject> copy;
    const Template* recipe = nullptr;
    bool pooled = false;
};

struct Pools {
    std::unordered_map<const Template*, std::vector<WeakRef<SceneObject>>> inactive;
    // Keyed by address; the weak reference tells a live copy from a new object at a reused one.
    std::unordered_map<const SceneObject*, Origin> origins;
};

Pools& P() {
    static Pools pools;
    return pools;
}

// Keyed by template addresses, which a later game may reuse.
const vyr::EngineState::Facility kPools{[] { TemplateHelper::Clear(); }};

// The returned pointer holds until its entry is erased; rehashing does not move it.
Origin* OriginOf(const SceneObject* object) {
    auto it = P().origins.find(object);
    if (it == P().origins.end()) return nullptr;
    if (it->second.copy.Get() != object) {
        P().origins.erase(it);
        return nullptr;
    }
    return &it->second;
}

SceneObject* Build(Scene& scene, const Template* recipe, SceneObject* parent) {
    // Copies destroyed with their scene leave stale entries; sweep them now and then.
    auto& origins = P().origins;
    // True only at powers of two from 64 up: 64 & 63 is 0, but 65 & 64 is 64. The full walk thus
    // stays rare as the map grows.
    if (origins.size() >= 64 && (origins.size() & (origins.size() - 1)) == 0) {
        std::erase_if(origins, [](const auto& entry) { return !entry.second.copy; });
    }
    SceneObject* copy = scene.Instantiate(*recipe, parent);
    P().origins[copy] = Origin{copy, recipe, false};
    return copy;
}

void Park(SceneObject* copy, Origin& origin) {
    copy->SetActive(false);
    origin.pooled = true;
    P().inactive[origin.recipe].emplace_back(copy);
}

}  // namespace

void TemplateHelper::SetUpPool(const Template* recipe, int initNumber) {
    if (!recipe) {
        Log::Error("TemplateHelper: pool set up without a template");
        return;
    }
    // Done before the scene check, so the pool exists even when no copies can be built yet.
    P().inactive.try_emplace(recipe);
    Scene* scene = Scene::Current();
    if (!scene) return;
    for (int i = 0; i < initNumber; ++i) {
        SceneObject* copy = Build(*scene, recipe, nullptr);
        Park(copy, *OriginOf(copy));
    }
}

SceneObject* TemplateHelper::Clone(const Template* recipe, SceneObject* parent) {
    Scene* scene = Scene::Current();
    if (!recipe || !scene) {
        Log::Error(recipe ? "TemplateHelper: no scene to clone into"
                          : "TemplateHelper: clone without a template");
        return nullptr;
    }
    auto& waiting = P().inactive[recipe];
    while (!waiting.empty()) {
        SceneObject* copy = waiting.back().Get();
        // Popped before the check, so unusable references leave the pool and the loop ends.
        waiting.pop_back();
        Origin* origin = copy && !copy->IsDestroyPending() ? OriginOf(copy) : nullptr;
        if (!origin) continue;
        // Must be cleared before the copy goes out, or Destroy would take it for parked and ignore
        // it.
        origin->pooled = false;
        copy->SetParent(parent, false);
        copy->SetActive(true);
        return copy;
    }
    return Build(*scene, recipe, parent);
}

void TemplateHelper::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyPending()) return;
    Origin* origin = OriginOf(object);
    if (!origin) {
        // Objects not built here, and copies forgotten by Clear, end up on this path.
        object->GetScene().Destroy(object);
        return;
    }
    if (!origin->pooled) Park(object, *origin);
}

std::size_t TemplateHelper::PooledCount(const Template* recipe) {
    auto it = P().inactive.find(recipe);
    if (it == P().inactive.end()) return 0;
    // The list's size would count too many, as dead references stay until Clone pops them.
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& ref) {
            SceneObject* copy = ref.Get();
            return copy && !copy->IsDestroyPending();
        }));
}

void TemplateHelper::Clear() {
    P() = Pools{};
}

}  // namespace vyr
