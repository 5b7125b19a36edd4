/*
 * Keeps the object tree consistent: ownership of children and components, the derived active
 * flags, sibling order and the pose watcher counts along each parent chain. Changes of activity
 * first settle the flags of the subtree, then let the scene run hooks on the objects that changed.
 * Moving an object transfers its unique_ptr between sibling lists, so it has one owner throughout.
 * Changes to the structure bump a version number that tells caches to refresh.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace vyr {

SceneObject::SceneObject(Scene& scene, std::string name)
    : m_Scene(scene), m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first so that no component outlives the object it might look at.
    m_Children.clear();
    // Unregister reads the component's index and hooks, so it must run before the components are
    // freed.
    for (auto& c : m_Components) m_Scene.Unregister(c.get());
    m_Components.clear();
}

// The owner is set and the component is stored and registered before Activate, so its Awake can
// already use the object and find the component on it.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_Owner = this;
    NoteStructureChange();
    m_Components.push_back(std::move(component));
    m_Scene.Register(raw);
    if (m_ActiveInHierarchy && !IsUnderConstruction()) m_Scene.Activate(raw);
}

// A template marks only its root, so the parents must be searched too.
bool SceneObject::IsUnderConstruction() const {
    for (const SceneObject* o = this; o; o = o->m_Parent) {
        if (o->m_UnderConstruction) return true;
    }
    return false;
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    NoteStructureChange();
    // Under an inactive parent the derived flag stays false, so switching this object on runs no
    // hooks until the parent becomes active.
    RefreshHierarchyActive(m_Parent ? m_Parent->m_ActiveInHierarchy : true);
}

void SceneObject::RefreshHierarchyActive(bool parentActive) {
    // Settle the flags of the whole subtree first, so a hook (an Awake that walks its children,
    // say) sees the hierarchy as it now is; then run the hooks in hierarchy order.
    std::vector<WeakRef<SceneObject>> changed;
    UpdateHierarchyFlags(parentActive, changed);
    if (changed.empty() || IsUnderConstruction()) return;
    for (auto& objectRef : changed) {
        SceneObject* object = objectRef.Get();
        if (!object) continue;
        // Weak copies, since a hook may destroy or add components while the loop runs.
        std::vector<WeakRef<Component>> components;
        for (auto& c : object->m_Components) components.emplace_back(c.get());
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            // Re-read the flag: an earlier hook may have switched this object again.
            if (object->m_ActiveInHierarchy) {
                m_Scene.Activate(c);
            } else {
                m_Scene.Deactivate(c);
                c->StopAllRoutines();
            }
        }
    }
}

void SceneObject::UpdateHierarchyFlags(bool parentActive,
                                       std::vector<WeakRef<SceneObject>>& changed) {
    bool now = parentActive && m_ActiveSelf;
    // An unchanged flag ends the descent, because descendants depend on the parents above only
    // through it. When a parent turns on, a child switched off itself stays false and its subtree
    // is left alone.
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    changed.emplace_back(this);
    for (auto& child : m_Children) child->UpdateHierarchyFlags(now, changed);
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto& child : m_Children) {
        // Skipping pending children lets a replacement with the same name be found in the same
        // frame. As in Scene::Find, the first live match decides.
        if (child->m_Name != head || child->IsDestroyPending()) continue;
        if (head.size() == path.size()) return child.get();
        return child->FindChild(path.substr(head.size() + 1));
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(m_Children.size());
    for (const auto& child : m_Children) out.push_back(child.get());
    return out;
}

// The object itself does not count, so SetParent tests for that case separately.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = m_Parent; o; o = o->m_Parent) {
        if (o == ancestor) return true;
    }
    return false;
}

// Hands ownership to the caller: dropping the result destroys the object. The caller must put it
// into another sibling list to keep it.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = m_Scene.SiblingsOf(m_Parent);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    m_Parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent: '" + m_Name + "' cannot be moved under itself or its descendant");
        return;
    }
    NoteStructureChange();
    // Read before the move, while the old parent still determines the world pose.
    Vec3 worldPosition = transform.Position();
    Vec3 worldEuler = transform.EulerAngles();
    Vec3 worldScale = transform.LossyScale();
    // The watchers below move with this object: their chains change even when no transform does.
    const int watchers = static_cast<int>(m_PoseWatchers);
    if (watchers != 0) {
        ++s_WatchedChangeVersion;
        // The old chain must be corrected before DetachFromParent clears m_Parent. If this object
        // carries 2 watchers and its parent counts 5, the parent drops to 3 and the new parent
        // gains 2.
        CountPoseWatchers(m_Parent, -watchers);
    }
    std::unique_ptr<SceneObject> self = DetachFromParent();
    m_Parent = parent;
    CountPoseWatchers(parent, watchers);
    m_Scene.SiblingsOf(parent).push_back(std::move(self));
    // Only roots carry the keep flag, so moving under a parent drops it.
    if (parent) m_DontDestroyOnLoad = false;
    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetEulerAngles(worldEuler);
        Vec3 parentScale = parent ? parent->transform.LossyScale() : Vec3::One();
        // The local scale is the world scale divided by the parent's: 3 under a parent of 2 gives
        // 1.5. On an axis where the parent's scale is zero, the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform.SetLocalScale({safeDiv(worldScale.x, parentScale.x),
                                 safeDiv(worldScale.y, parentScale.y),
                                 safeDiv(worldScale.z, parentScale.z)});
    }
    // Last, so that hooks see the object at its new place with its final pose.
    RefreshHierarchyActive(parent ? parent->m_ActiveInHierarchy : true);
}

std::size_t SceneObject::SiblingIndex() const {
    auto& siblings = m_Scene.SiblingsOf(m_Parent);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    NoteStructureChange();  // walks see the new order
    auto& siblings = m_Scene.SiblingsOf(m_Parent);
    std::size_t from = SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after removal. Moving A in A, B, C to index 2 leaves B, C and
    // then gives B, C, A. Larger values are clamped to the end, which SetAsLastSibling relies on.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(m_Scene.SiblingsOf(m_Parent).size());
}

void SceneObject::AddPoseWatcher() {
    // Bumped directly, since the set of watchers changes even though nothing has moved.
    ++s_WatchedChangeVersion;
    CountPoseWatchers(this, 1);
}

void SceneObject::RemovePoseWatcher() {
    ++s_WatchedChangeVersion;
    CountPoseWatchers(this, -1);
}

// Each object's count covers its whole subtree, so a change at one object is added to every parent
// up to the root.
void SceneObject::CountPoseWatchers(SceneObject* from, int delta) {
    if (delta == 0) return;
    for (SceneObject* o = from; o; o = o->m_Parent) {
        // Never below zero: a count left too high only costs a physics sync that finds nothing.
        const int count = static_cast<int>(o->m_PoseWatchers) + delta;
        o->m_PoseWatchers = count > 0 ? static_cast<unsigned>(count) : 0u;
    }
}

void SceneObject::SetDontDestroyOnLoad() {
    // Moved to the root first, because Reload looks for the flag on roots only.
    if (m_Parent) SetParent(nullptr, true);
    m_DontDestroyOnLoad = true;
}

}  // namespace vyr
