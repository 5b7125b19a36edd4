#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace vyr {

class Scene;

/// A node of the scene: a name, tag, layer, active flag, transform, components (owned) and
/// children (owned). Made only by `Scene::CreateObject` or `Scene::Instantiate`; destroyed only
/// through `Scene::Destroy`, which takes effect at the end of the frame.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Transform transform{*this};

    Scene& GetScene() const { return m_Scene; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    /// Physics layer index, 0 to 31 (see the physics layer names).
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) {
        m_Layer = layer;
        NoteWatchedChange();
    }

    bool ActiveSelf() const { return m_ActiveSelf; }
    /// Active itself and every parent active.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Switching on runs Awake (first time) and OnEnable on the components of the subtree that
    /// becomes active; switching off runs OnDisable and stops the subtree's routines.
    void SetActive(bool active);

    SceneObject* Parent() const { return m_Parent; }
    /// Moves this object under `parent` (null: the scene root). With `worldPositionStays` the
    /// world position, rotation and scale are kept, otherwise the local ones. Moving an object
    /// under itself or its own descendant is refused with an error log.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return m_Children.size(); }
    SceneObject* GetChild(std::size_t index) const;
    /// A direct child by name, or a path of names separated by '/'; null when absent.
    SceneObject* FindChild(std::string_view path) const;
    std::vector<SceneObject*> Children() const;
    /// Position among the parent's children (or the scene's roots).
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject* ancestor) const;

    /// Attaches a new component. On an object active in the hierarchy (and not being built by a
    /// template) its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        component->m_FrameHooks = FrameHooksOf<T>();
        static_cast<Component*>(raw)->m_MadeAs = &typeid(T);
        Attach(std::move(component));
        return raw;
    }
    /// The first component of type T (or derived from it) on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyPending()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components) {
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        }
        return out;
    }
    /// The first T on this object or its descendants, depth first in child order. Inactive
    /// objects are searched only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&found](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&out](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// The first T on this object or its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_Parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Changes whenever any object is re-parented or reordered, switched on or off, gains a
    /// component or is asked to be destroyed, or any component is switched on or off or asked to be
    /// destroyed: what an object inherits from its parents (groups above a button, the canvas above
    /// a panel) may be cached until it moves. Never goes back to a value it had.
    static uint64_t StructureVersion() { return s_StructureVersion; }
    static void NoteStructureChange() { ++s_StructureVersion; }

    /// Pose watchers (the physics bodies and colliders in a world, and whatever else must notice
    /// moves of its chain) count themselves on their object and on every parent, moving with it
    /// when it is re-parented. A move, turn or scale
    /// of an object that has a watcher on it or below it, a layer change of one, and moving one
    /// to another parent bump `WatchedChangeVersion`; changes of any other object (the UI, the
    /// faces, the particles) do not. Never goes back to a value it had.
    void AddPoseWatcher();
    void RemovePoseWatcher();
    static uint64_t WatchedChangeVersion() { return s_WatchedChangeVersion; }
    /// Called on every change of this object's transform or layer.
    void NoteWatchedChange() {
        if (m_PoseWatchers != 0) ++s_WatchedChangeVersion;
    }

    /// Kept when the scene is reloaded (roots only; a child is moved to the root first).
    void SetDontDestroyOnLoad();
    bool IsDontDestroyOnLoad() const { return m_DontDestroyOnLoad; }

    /// Visits this object and its descendants depth first; the visitor returns false to stop.
    /// Inactive subtrees are skipped unless `includeInactive`. Returns false when stopped.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !m_ActiveInHierarchy) return true;
        if (IsDestroyPending()) return true;
        if (!visit(*this)) return false;
        for (const auto& child : m_Children) {
            if (!child->Walk(includeInactive, visit)) return false;
        }
        return true;
    }

    /// `c` as a T, or null. Look-ups mostly ask for a component's own class (a contact handler
    /// asking for the other fruit, say), which the class it was made as answers by identity,
    /// without comparing type names or a cast's search.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (c->m_MadeAs == &typeid(T)) return static_cast<T*>(c);
            // The programs link the engine and the game statically: a class has one identity,
            // so a final class is a component's own class or none of its bases.
            if constexpr (std::is_final_v<T>) {
                if (c->m_MadeAs) return nullptr;
            } else if (c->m_MadeAs) {
                switch (KinshipOf<T>(c)) {
                    case Kinship::Derived:
                        return static_cast<T*>(c);
                    case Kinship::Unrelated:
                        return nullptr;
                    case Kinship::Ask:
                        break;
                }
            }
        }
        return dynamic_cast<T*>(c);
    }

private:
    enum class Kinship : uint8_t { Derived, Unrelated, Ask };
    /// Whether the class `c` was made as derives from T (a base class such as a graphic asked
    /// of an image). A class's answer never changes, so the cast's search runs once per class
    /// and is remembered; a class that holds T at another address than its Component keeps
    /// asking the cast.
    template <class T>
    static Kinship KinshipOf(Component* c) {
        thread_local std::unordered_map<const std::type_info*, Kinship> known;
        auto found = known.find(c->m_MadeAs);
        if (found != known.end()) return found->second;
        T* cast = dynamic_cast<T*>(c);
        const Kinship kin = cast == nullptr              ? Kinship::Unrelated
                            : cast == static_cast<T*>(c) ? Kinship::Derived
                                                         : Kinship::Ask;
        known.emplace(c->m_MadeAs, kin);
        return kin;
    }

    /// Which per-frame hooks T declares itself or inherits from a class that declares them: a
    /// hook taken straight from Component is the empty one.
    template <class T>
    static constexpr uint8_t FrameHooksOf() {
        using Hook = void (Component::*)();
        uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>)
            hooks |= Component::HOOK_FIXED_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= Component::HOOK_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>)
            hooks |= Component::HOOK_LATE_UPDATE;
        return hooks;
    }

    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActive(bool parentActive);
    void UpdateHierarchyFlags(bool parentActive, std::vector<WeakRef<SceneObject>>& changed);
    bool IsUnderConstruction() const;
    std::unique_ptr<SceneObject> DetachFromParent();
    /// Adds `delta` pose watchers to `from` and each of its parents.
    static void CountPoseWatchers(SceneObject* from, int delta);

    // Not reset with the engine: a cache must never see a version of before the reset again.
    static inline uint64_t s_StructureVersion = 0;
    static inline uint64_t s_WatchedChangeVersion = 0;

    Scene& m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DontDestroyOnLoad = false;
    bool m_UnderConstruction = false;
    SceneObject* m_Parent = nullptr;
    unsigned m_PoseWatchers = 0;  ///< on this object and below it
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace vyr
