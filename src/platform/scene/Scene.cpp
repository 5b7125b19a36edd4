/*
 * Drives the life of objects and components: creation, waking, per-frame hooks and delayed
 * destruction. Attached components are registered in creation order, get Awake and OnEnable
 * through Activate, and wait in m_PendingStart until a start pass lets the update passes call
 * them. Destroy only marks and queues; FlushDestroyed later runs the closing hooks and frees the
 * memory. Hooks may create, switch or destroy things, so the loops that call them use weak
 * snapshots, indices or swapped-out lists.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

Scene* s_Current = nullptr;

const EngineState::Facility kCurrent{[] { s_Current = nullptr; }};

}  // namespace

Scene::Scene() {
    s_Current = this;
}

// Each DestroyNow takes its object out of m_Roots, which ends the loop. The closing hooks run
// before the current pointer is cleared.
Scene::~Scene() {
    while (!m_Roots.empty()) DestroyNow(m_Roots.back().get());
    // A scene created later may have taken over the pointer, and its claim must survive this one.
    if (s_Current == this) s_Current = nullptr;
}

Scene* Scene::Current() {
    return s_Current;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    raw->m_Parent = parent;
    // A new object has its own flag on, so the parent alone decides.
    raw->m_ActiveInHierarchy = parent ? parent->m_ActiveInHierarchy : true;
    SiblingsOf(parent).push_back(std::move(object));
    return raw;
}

// Templates may nest. If a build function instantiates another template below its root, the inner
// tree stays asleep because an ancestor is still under construction, and the outer call's Wake
// reaches it.
SceneObject* Scene::Instantiate(const Template& recipe, SceneObject* parent) {
    SceneObject* root = CreateObject(recipe.name, parent);
    // While this is set, attaching, enabling and activating anywhere below the root change flags
    // but run no hooks.
    root->m_UnderConstruction = true;
    if (recipe.build) recipe.build(*root);
    root->m_UnderConstruction = false;
    // The flags were kept up to date while building; only the hooks were held back.
    if (root->m_ActiveInHierarchy && !root->IsUnderConstruction()) Wake(*root);
    return root;
}

// Wakes parents before children. The lists are copied as weak references because an Awake or
// OnEnable may add, move or destroy entries; a child that has been moved elsewhere is skipped.
void Scene::Wake(SceneObject& object) {
    if (!object.m_ActiveInHierarchy) return;
    std::vector<WeakRef<Component>> components;
    for (auto& c : object.m_Components) components.emplace_back(c.get());
    for (auto& ref : components) {
        if (Component* c = ref.Get(); c && object.m_ActiveInHierarchy) Activate(c);
    }
    std::vector<WeakRef<SceneObject>> children;
    for (auto& child : object.m_Children) children.emplace_back(child.get());
    for (auto& ref : children) {
        if (SceneObject* child = ref.Get(); child && child->m_Parent == &object) Wake(*child);
    }
}

void Scene::Register(Component* component) {
    // The index lets Unregister find the slot without a search; it holds until the next
    // compaction.
    component->m_SceneIndex = m_All.size();
    m_All.push_back(component);
    const uint8_t hooks = component->m_FrameHooks;
    if (hooks & Component::HOOK_FIXED_UPDATE) m_FixedUpdaters.push_back(component);
    if (hooks & Component::HOOK_UPDATE) m_Updaters.push_back(component);
    if (hooks & Component::HOOK_LATE_UPDATE) m_LateUpdaters.push_back(component);
}

namespace {

void ClearSlot(std::vector<Component*>& list, const Component* component) {
    // Newest first: short-lived components (merge effects, labels) leave from the end.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == component) {
            *it = nullptr;
            return;
        }
    }
}

}  // namespace

// Slots are nulled, not erased, so the indices of other components stay valid until FlushDestroyed
// compacts the lists. The slot test makes a repeated call do nothing.
void Scene::Unregister(Component* component) {
    if (component->m_SceneIndex < m_All.size() && m_All[component->m_SceneIndex] == component) {
        m_All[component->m_SceneIndex] = nullptr;
        m_HasNullSlots = true;
        const uint8_t hooks = component->m_FrameHooks;
        if (hooks & Component::HOOK_FIXED_UPDATE) ClearSlot(m_FixedUpdaters, component);
        if (hooks & Component::HOOK_UPDATE) ClearSlot(m_Updaters, component);
        if (hooks & Component::HOOK_LATE_UPDATE) ClearSlot(m_LateUpdaters, component);
    }
}

// Awake runs even for a disabled component, once, when its object is first active; OnEnable also
// needs the enabled flag. Both flags are set before their hook, so a nested call cannot run it
// twice.
void Scene::Activate(Component* c) {
    if (c->IsDestroyPending()) return;
    if (!c->m_Awoken) {
        c->m_Awoken = true;
        c->Awake();
    }
    // Tested after Awake, which may have disabled the component, deactivated its object or asked
    // for destruction.
    if (c->m_Enabled && !c->m_Running && c->m_Owner->m_ActiveInHierarchy &&
        !c->IsDestroyPending()) {
        c->m_Running = true;
        c->OnEnable();
        if (!c->m_Started) m_PendingStart.emplace_back(c);
    }
}

void Scene::Deactivate(Component* c) {
    if (!c->m_Running) return;
    c->m_Running = false;
    c->OnDisable();
}

void Scene::RunPendingStarts() {
    // Start may enable further components; they join the list and start in this same pass.
    for (std::size_t i = 0; i < m_PendingStart.size(); ++i) {
        Component* c = m_PendingStart[i].Get();
        // A component enabled twice before its first Start is listed twice, and m_Started stops
        // the second entry. One that is disabled here loses its entry, but the next Activate
        // queues it again.
        if (!c || c->m_Started || !c->m_Running || !c->IsActiveAndEnabled()) continue;
        c->m_Started = true;
        c->Start();
    }
    m_PendingStart.clear();
}

template <class Hook>
void Scene::RunPass(const std::vector<Component*>& components, Hook hook) {
    // Components added during the pass wait for the next one; the list may grow meanwhile, so
    // it is read by index.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        // Checked at each slot because an earlier hook in this pass may have disabled or destroyed
        // the component.
        if (c && c->m_Started && c->m_Running && !c->IsDestroyPending()) (c->*hook)();
    }
}

void Scene::RunFixedUpdate() {
    RunPendingStarts();
    RunPass(m_FixedUpdaters, &Component::FixedUpdate);
}

void Scene::RunUpdate() {
    RunPendingStarts();
    RunPass(m_Updaters, &Component::Update);
}

// No start pass here: a component first enabled during Update gets its Start, and so its first
// LateUpdate, in a later frame step.
void Scene::RunLateUpdate() {
    RunPass(m_LateUpdaters, &Component::LateUpdate);
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyPending()) return;
    SceneObject::NoteStructureChange();
    // The whole subtree is marked at once but only its top is queued, so a later Destroy on a
    // descendant returns early.
    MarkSubtreePending(*object);
    m_PendingObjects.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->IsDestroyPending()) return;
    SceneObject::NoteStructureChange();
    component->MarkDestroyPending();
    m_PendingComponents.emplace_back(component);
}

void Scene::FlushDestroyed() {
    // Closing hooks may ask for more destruction. Those requests land in the emptied member lists
    // and are handled by another round, until both stay empty.
    while (!m_PendingObjects.empty() || !m_PendingComponents.empty()) {
        std::vector<WeakRef<Component>> components;
        components.swap(m_PendingComponents);
        for (auto& ref : components) {
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        }
        std::vector<WeakRef<SceneObject>> objects;
        objects.swap(m_PendingObjects);
        for (auto& ref : objects) {
            if (SceneObject* o = ref.Get()) DestroyNow(o);
        }
    }
    if (m_HasNullSlots) {
        std::erase(m_All, nullptr);
        // Erasing shifts the slots: from A, null, C, the last moves from index 2 to 1. With its
        // old index, Unregister would miss it and leave a dangling pointer.
        for (std::size_t i = 0; i < m_All.size(); ++i) m_All[i]->m_SceneIndex = i;
        std::erase(m_FixedUpdaters, nullptr);
        std::erase(m_Updaters, nullptr);
        std::erase(m_LateUpdaters, nullptr);
        m_HasNullSlots = false;
    }
}

void Scene::DestroyComponentNow(Component* c) {
    SceneObject::NoteStructureChange();
    c->MarkDestroyPending();
    Deactivate(c);
    c->StopAllRoutines();
    // A component that never woke gets no OnDestroy, as it had no Awake to match.
    if (c->m_Awoken) c->OnDestroy();
    SceneObject* owner = c->m_Owner;
    auto& list = owner->m_Components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    // Must come before the erase, which frees the component.
    Unregister(c);
    list.erase(it);
}

void Scene::MarkSubtreePending(SceneObject& object) {
    object.MarkDestroyPending();
    for (auto& c : object.m_Components) c->MarkDestroyPending();
    for (auto& child : object.m_Children) MarkSubtreePending(*child);
}

void Scene::CollectComponents(SceneObject& object, std::vector<WeakRef<Component>>& out) {
    for (auto& c : object.m_Components) out.emplace_back(c.get());
    for (auto& child : object.m_Children) CollectComponents(*child, out);
}

void Scene::DestroyNow(SceneObject* object) {
    SceneObject::NoteStructureChange();
    object->MarkDestroyPending();
    // Disable the whole subtree first, then tell every component it is going, then free it.
    std::vector<WeakRef<Component>> components;
    CollectComponents(*object, components);
    for (auto& ref : components) {
        if (Component* c = ref.Get()) {
            c->MarkDestroyPending();
            Deactivate(c);
            c->StopAllRoutines();
        }
    }
    // A separate loop, so that OnDisable has run across the subtree before the first OnDestroy.
    for (auto& ref : components) {
        if (Component* c = ref.Get(); c && c->m_Awoken) c->OnDestroy();
    }
    // Taking ownership out of the sibling list first means the destructors run on a tree that is
    // no longer linked to the scene.
    std::unique_ptr<SceneObject> self = object->DetachFromParent();
    self.reset();
}

void Scene::Reload(const std::function<void(Scene&)>& build) {
    // Collected first, because DestroyNow erases from m_Roots and would break a loop over it.
    std::vector<SceneObject*> doomed;
    for (auto& root : m_Roots) {
        if (!root->m_DontDestroyOnLoad) doomed.push_back(root.get());
    }
    for (SceneObject* o : doomed) DestroyNow(o);
    // Handles what the closing hooks asked to destroy and compacts the lists before the new scene
    // is built.
    FlushDestroyed();
    if (build) build(*this);
}

SceneObject* Scene::Find(std::string_view path) const {
    // For "a/b/c" the head is "a" and FindChild gets "b/c"; without a slash the head is the whole
    // path. The first live root with that name decides, and a second one is not tried.
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto& root : m_Roots) {
        if (root->m_Name != head || root->IsDestroyPending()) continue;
        if (head.size() == path.size()) return root.get();
        return root->FindChild(path.substr(head.size() + 1));
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    for (const auto& root : m_Roots) {
        root->Walk(false, [&](const SceneObject& o) {
            if (o.m_Tag == tag) found = const_cast<SceneObject*>(&o);
            // Returning false ends the walk at the first match.
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    for (const auto& root : m_Roots) out.push_back(root.get());
    return out;
}

std::size_t Scene::ComponentCount() const {
    // Slots emptied since the last compaction are not counted.
    return static_cast<std::size_t>(
        std::count_if(m_All.begin(), m_All.end(), [](Component* c) { return c; }));
}

// Treats the roots as the children of a null parent, so creating, detaching and reordering need no
// separate case for them.
std::vector<std::unique_ptr<SceneObject>>& Scene::SiblingsOf(SceneObject* parent) {
    return parent ? parent->m_Children : m_Roots;
}

}  // namespace vyr
