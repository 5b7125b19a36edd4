#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace vyr {

/// The scene: owns the root objects, runs the components' per-frame hooks in creation order,
/// and destroys objects at one flush point at the end of the frame. The most recently created
/// live scene is `Scene::Current()`. Main thread only.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene that game code runs in, or null when none exists.
    static Scene* Current();

    /// A new empty object under `parent` (null: a root), active.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds the template's tree under `parent` and wakes it (Awake, OnEnable) when active.
    SceneObject* Instantiate(const Template& recipe, SceneObject* parent = nullptr);
    /// Asks for the object (with its subtree) to be destroyed at the end of the frame. From now
    /// on it is skipped by updates and look-ups. Null or already pending: nothing happens.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    /// Frame steps, called by the frame loop only.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Destroys everything asked for this frame (OnDisable, OnDestroy, then the memory),
    /// including what those hooks ask to destroy in turn.
    void FlushDestroyed();

    /// Destroys every root not kept across loads now, then calls `build` to make the new scene.
    void Reload(const std::function<void(Scene&)>& build);

    /// The first T on an object in hierarchy order (roots in order, each depth first).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : m_Roots) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : m_Roots) {
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
        return out;
    }
    /// A root by name, or a path "root/child/grandchild"; active or not. Null when absent.
    SceneObject* Find(std::string_view path) const;
    /// The first active object with the tag in hierarchy order.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> Roots() const;
    /// Live components (for benchmarks and checks).
    std::size_t ComponentCount() const;

private:
    friend class SceneObject;
    friend class Component;
    void Register(Component* component);
    void Unregister(Component* component);
    void Activate(Component* component);
    void Deactivate(Component* component);
    void Wake(SceneObject& object);
    void DestroyNow(SceneObject* object);
    static void MarkSubtreePending(SceneObject& object);
    static void CollectComponents(SceneObject& object, std::vector<WeakRef<Component>>& out);
    void DestroyComponentNow(Component* component);
    template <class Hook>
    static void RunPass(const std::vector<Component*>& components, Hook hook);
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(SceneObject* parent);

    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    std::vector<Component*> m_All;  ///< creation order; null slots are compacted at the flush
    /// The components that have a fixed update, an update, a late update (creation order, null
    /// slots compacted with m_All's).
    std::vector<Component*> m_FixedUpdaters, m_Updaters, m_LateUpdaters;
    std::vector<WeakRef<Component>> m_PendingStart;
    std::vector<WeakRef<SceneObject>> m_PendingObjects;
    std::vector<WeakRef<Component>> m_PendingComponents;
    bool m_HasNullSlots = false;
};

}  // namespace vyr
