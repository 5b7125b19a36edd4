/*
 * Checks when a scene calls its components' hooks, how objects are found, and how they are
 * parented, switched off, destroyed and kept across a reload. Probe components append each hook
 * they receive to one global list, and the tests compare that list with the exact sequence
 * expected. Destruction has two steps throughout: Destroy marks an object, and FlushDestroyed runs
 * its last hooks and removes it. Since the tests call the passes by hand, the order of those calls
 * is part of what is being tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace vyr {
namespace {

// Shared by the whole file and outliving each scene, so a test that reads it must start from an
// empty list.
std::vector<std::string> g_Calls;

/// Records every hook it receives as "name:hook".
class Probe : public Component {
public:
    explicit Probe(std::string name) : m_Name(std::move(name)) {}
    void Awake() override { g_Calls.push_back(m_Name + ":awake"); }
    void OnEnable() override { g_Calls.push_back(m_Name + ":enable"); }
    void Start() override { g_Calls.push_back(m_Name + ":start"); }
    void FixedUpdate() override { g_Calls.push_back(m_Name + ":fixed"); }
    void Update() override { g_Calls.push_back(m_Name + ":update"); }
    void LateUpdate() override { g_Calls.push_back(m_Name + ":late"); }
    void OnDisable() override { g_Calls.push_back(m_Name + ":disable"); }
    void OnDestroy() override { g_Calls.push_back(m_Name + ":destroy"); }

private:
    std::string m_Name;
};

// Has no hooks, so it serves as a target for look-ups and as a component that the update passes
// have nothing to call on.
class Marker : public Component {};

/// Overrides nothing itself: its updates are Probe's.
class InheritedProbe : public Probe {
public:
    using Probe::Probe;
};

// Overrides a single hook, so it must show up in the late pass and in no other.
class LateOnly : public Component {
public:
    void LateUpdate() override { g_Calls.push_back("late-only:late"); }
};

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    Scene scene;
};

TEST_F(SceneLifecycleTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    SceneObject* o = scene.CreateObject("a");
    o->AddComponent<Probe>("a");
    // On an active object both hooks run inside AddComponent, before any pass.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:awake", "a:enable"}));
    // Start comes before the first pass of whichever kind, here the fixed one, and is not repeated
    // by the later passes.
    scene.RunFixedUpdate();
    scene.RunUpdate();
    scene.RunLateUpdate();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:fixed",
                                                 "a:update", "a:late"}));
    g_Calls.clear();
    scene.Destroy(o);
    scene.RunUpdate();  // pending objects no longer update
    EXPECT_TRUE(g_Calls.empty());
    scene.FlushDestroyed();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:disable", "a:destroy"}));
    EXPECT_EQ(scene.ComponentCount(), 0u);
}

TEST_F(SceneLifecycleTest, UpdatePassesReachInheritedHooksInCreationOrderAndForgetTheDestroyed) {
    SceneObject* a = scene.CreateObject("a");
    a->AddComponent<Probe>("a");
    scene.CreateObject("b")->AddComponent<LateOnly>();
    scene.CreateObject("m")->AddComponent<Marker>();
    scene.CreateObject("c")->AddComponent<InheritedProbe>("c");
    // Uses up the Start calls, so that the list cleared next holds only updates.
    scene.RunFixedUpdate();
    g_Calls.clear();
    scene.RunFixedUpdate();
    scene.RunUpdate();
    scene.RunLateUpdate();
    // Each pass visits its components in creation order: the late-only one, made second, falls
    // between a and c, and the marker adds nothing.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:fixed", "c:fixed", "a:update", "c:update",
                                                 "a:late", "late-only:late", "c:late"}));
    scene.Destroy(a);
    scene.FlushDestroyed();
    scene.CreateObject("d")->AddComponent<Probe>("d");
    // Lets d's Start run before the list is cleared, as above.
    scene.RunUpdate();
    g_Calls.clear();
    scene.RunUpdate();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c:update", "d:update"}));
}

TEST_F(SceneLifecycleTest, InactiveObjectsWakeOnFirstActivationOnly) {
    SceneObject* parent = scene.CreateObject("p");
    // The child is itself switched on but inherits the inactive state, so its Awake is held back.
    parent->SetActive(false);
    SceneObject* child = scene.CreateObject("c", parent);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    scene.RunUpdate();
    EXPECT_TRUE(g_Calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c:awake", "c:enable"}));
    // A second round gives disable and enable but no further awake.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(SceneLifecycleTest, TemplateWakesWholeTreeAfterBuilding) {
    struct Looker : Component {
        bool sawChild = false;
        void Awake() override { sawChild = Owner().GetComponentInChildren<Marker>() != nullptr; }
    };
    // The looker is added before its child exists. If Awake ran inside AddComponent, as it does on
    // a plain active object, it would find no marker; it must wait until the builder has returned.
    Template recipe{"thing", [](SceneObject& root) {
                        root.AddComponent<Looker>();
                        root.GetScene().CreateObject("inner", &root)->AddComponent<Marker>();
                    }};
    SceneObject* made = scene.Instantiate(recipe);
    EXPECT_EQ(made->Name(), "thing");
    EXPECT_TRUE(made->GetComponent<Looker>()->sawChild);
}

TEST_F(SceneLifecycleTest, ComponentLookupsFollowHierarchyOrderAndActivity) {
    SceneObject* root = scene.CreateObject("root");
    SceneObject* a = scene.CreateObject("a", root);
    SceneObject* b = scene.CreateObject("b", root);
    SceneObject* a1 = scene.CreateObject("a1", a);
    // The marker on b is added first, yet a1's must be found first: the search goes down through a
    // before it turns to b, whatever the order of creation.
    auto* mb = b->AddComponent<Marker>();
    auto* ma1 = a1->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma1);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(), (std::vector<Marker*>{ma1, mb}));
    // Switching off a also hides a1 below it, so the default search falls through to b. Passing
    // true brings inactive objects back in.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma1);
    // Look-up by path still reaches an object whose parent is inactive.
    EXPECT_EQ(scene.Find("root/a/a1"), a1);
    EXPECT_EQ(scene.Find("root/x"), nullptr);
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), ma1);
}

// Look-ups by a base class remember per class whether it derives from the base; the answers
// must stay per base, and a base held after another one must come back at its own address.
TEST_F(SceneLifecycleTest, LookupsByABaseClassFindEachDerivedComponentAtItsOwnAddress) {
    struct Base : Component {};
    struct OtherBase : Component {};
    struct Derived : Base {};
    // Not a Component, so it can be reached only by a cast across the class hierarchy.
    struct Interface {
        virtual ~Interface() = default;
        int payload = 7;
    };
    // With Interface first, the Base part need not start where the object does, so a pointer
    // reused without adjustment would be wrong. The static_casts below give the right addresses to
    // compare with.
    struct Mixed : Interface, Base {};
    struct Unrelated : Component {};
    SceneObject* holder = scene.CreateObject("holder");
    holder->AddComponent<Unrelated>();
    Derived* derived = holder->AddComponent<Derived>();
    Mixed* mixed = holder->AddComponent<Mixed>();
    SceneObject* plain = scene.CreateObject("plain");
    plain->AddComponent<Unrelated>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first look-up" : "remembered");
        EXPECT_EQ(holder->GetComponents<Base>(),
                  (std::vector<Base*>{static_cast<Base*>(derived), static_cast<Base*>(mixed)}));
        EXPECT_EQ(holder->GetComponent<OtherBase>(), nullptr);
        EXPECT_EQ(holder->GetComponent<Interface>(), static_cast<Interface*>(mixed));
        // Reads through the pointer as well, to show that it leads to the real Interface part.
        EXPECT_EQ(holder->GetComponent<Interface>()->payload, 7);
        EXPECT_EQ(plain->GetComponent<Base>(), nullptr);
        EXPECT_EQ(scene.FindObjectsOfType<Derived>(), (std::vector<Derived*>{derived}));
    }
}

TEST_F(SceneLifecycleTest, DestroyInsideHandlersIsDeferredAndWeakRefsClear) {
    // Asks for the destruction from inside an update pass, while the scene is still going through
    // its components.
    struct Killer : Component {
        SceneObject* victim = nullptr;
        void Update() override { GetScene().Destroy(victim); }
        void OnDestroy() override {}
    };
    SceneObject* victim = scene.CreateObject("victim");
    victim->AddComponent<Probe>("v");
    SceneObject* killer = scene.CreateObject("killer");
    killer->AddComponent<Killer>()->victim = victim;
    WeakRef<SceneObject> ref(victim);
    scene.RunUpdate();
    // Marked but not yet flushed, so the weak reference still holds.
    EXPECT_TRUE(ref);
    scene.FlushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("victim"), nullptr);
}

TEST_F(SceneLifecycleTest, ReloadKeepsPersistentRoots) {
    SceneObject* keep = scene.CreateObject("keep");
    SceneObject* inner = scene.CreateObject("inner", keep);
    scene.CreateObject("drop");
    // Only the marked object survives: its former parent, keep, goes with the rest.
    inner->SetDontDestroyOnLoad();  // moves to the root
    scene.Reload([](Scene& s) { s.CreateObject("fresh"); });
    EXPECT_EQ(scene.Find("drop"), nullptr);
    EXPECT_EQ(scene.Find("keep"), nullptr);
    EXPECT_NE(scene.Find("inner"), nullptr);
    EXPECT_NE(scene.Find("fresh"), nullptr);
}

TEST(TransformTest, ParentingKeepsWorldPoseWhenAsked) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetLocalPosition({10, 0, 0});
    parent->transform.SetLocalEulerAngles({0, 0, 90});
    parent->transform.SetLocalScale({2, 2, 1});
    SceneObject* child = scene.CreateObject("child");
    // Seen from the parent at (10, 0, 0) the offset is (0, 2, 0); undoing the 90 degree turn gives
    // (2, 0, 0), and dividing by the scale of 2 gives (1, 0, 0).
    child->transform.SetPosition({10, 2, 0});
    child->SetParent(parent, true);
    Vec3 world = child->transform.Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    Vec3 local = child->transform.LocalPosition();
    EXPECT_NEAR(local.x, 1, 1e-4);  // 2 up is 1 along the parent's turned, doubled x axis
    EXPECT_NEAR(local.y, 0, 1e-4);
    // The local scale halves to cancel the parent's 2 and keep the world size at 1.
    EXPECT_NEAR(child->transform.LocalScale().x, 0.5f, 1e-5);

    SceneObject* other = scene.CreateObject("other");
    other->transform.SetLocalPosition({1, 1, 0});
    // With false the local values stay as they are, so the object moves in the world.
    other->SetParent(parent, false);
    EXPECT_EQ(other->transform.LocalPosition(), Vec3(1, 1, 0));
    // An object under itself would form a loop in the hierarchy, so the old parent is kept.
    child->SetParent(child);  // refused
    EXPECT_EQ(child->Parent(), parent);

    // A position that is not a number must not get into the transform, where children would
    // inherit it.
    child->transform.SetPosition({NAN, 0, 0});
    EXPECT_TRUE(child->transform.Position().IsFinite());
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

TEST(SceneActivationTest, AwakeOfAParentSeesItsChildrenActive) {
    struct ChildCounter : Component {
        std::size_t seen = 0;
        void Awake() override { seen = Owner().GetComponentsInChildren<Marker>().size(); }
    };
    Scene scene;
    SceneObject* root = scene.CreateObject("root");
    // Switched off while the tree is built, so that every Awake waits for the single activation
    // below.
    root->SetActive(false);
    auto* counter = root->AddComponent<ChildCounter>();
    scene.CreateObject("a", root)->AddComponent<Marker>();
    SceneObject* b = scene.CreateObject("b", root);
    b->AddComponent<Marker>();
    scene.CreateObject("b1", b)->AddComponent<Marker>();
    root->SetActive(true);
    // Counts a, b and the nested b1. The whole tree has to be active before the first Awake runs,
    // or the root would miss some of them.
    EXPECT_EQ(counter->seen, 3u);

    // A template switched off inside its build stays off and wakes nothing.
    g_Calls.clear();
    SceneObject* off = scene.Instantiate({"off", [](SceneObject& r) {
                                              r.AddComponent<Probe>("t");
                                              r.SetActive(false);
                                          }});
    EXPECT_FALSE(off->ActiveInHierarchy());
    EXPECT_TRUE(g_Calls.empty());
    // This is the object's first activation, so the Awake held back until now runs here.
    off->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"t:awake", "t:enable"}));
}

}  // namespace
}  // namespace vyr
