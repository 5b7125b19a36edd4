#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/ComponentMap.h"
#include "framework/Singleton.h"

namespace vyr::test {
namespace {

class ContainersTest : public FrameworkTest {};

struct Bullet {
    int damage = 0;
};

TEST_F(ContainersTest, ComponentMapRecyclesObjectsAndCachesIds) {
    ComponentMap<Bullet> map;
    Bullet* a = map.AddNew(3);
    a->damage = 5;
    map.AddNew(1);
    map.Add(2, std::make_unique<Bullet>());

    auto ids = map.GetArrayObjID();
    EXPECT_EQ(*ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(map.GetArrayObjID(), ids);  // unchanged map: the same array object

    // Removing an absent id changes nothing, caches included.
    map.Remove(42);
    EXPECT_EQ(map.GetArrayObjID(), ids);
    const std::vector<int>* list = &map.GetListObjID();
    map.Remove(42);
    EXPECT_EQ(&map.GetListObjID(), list);

    // A present id is refused and the map keeps its object.
    EXPECT_EQ(map.Add(3, std::make_unique<Bullet>()), nullptr);
    EXPECT_EQ(map.AddNew(3), nullptr);
    EXPECT_EQ(map.Get(3), a);
    EXPECT_EQ(map.Get(3)->damage, 5);
    EXPECT_EQ(map.GetArrayObjID(), ids);
    EXPECT_EQ(LogCount(LogLevel::Error, "ComponentMap already holds id 3"), 2);

    // Removal sends the object to the pool, and AddNew takes it back out.
    map.Remove(3);
    EXPECT_FALSE(map.IsContain(3));
    EXPECT_EQ(map.Pool().Count(), 1u);
    auto after = map.GetArrayObjID();
    EXPECT_NE(after, ids);
    EXPECT_EQ(*after, (std::vector<int>{1, 2}));
    EXPECT_EQ(*ids, (std::vector<int>{1, 2, 3}));  // an array handed out earlier keeps its ids
    EXPECT_EQ(&map.GetListObjID(), list);          // the list is refilled in place
    EXPECT_EQ(*list, (std::vector<int>{1, 2}));
    EXPECT_EQ(map.AddNew(7), a);

    EXPECT_EQ(map.Get(99), nullptr);
    EXPECT_EQ(LogCount(LogLevel::Error, "ComponentMap has no id 99"), 1);

    map.RemoveAll();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(map.Pool().Count(), 3u);
    EXPECT_TRUE(map.GetArrayObjID()->empty());
}

class Jukebox : public Singleton<Jukebox> {};
class Radio : public Singleton<Radio> {};

TEST_F(ContainersTest, SingletonFindsOrMakesOnePersistentInstance) {
    Scene scene;
    EXPECT_EQ(Jukebox::Instance(), Jukebox::Instance());
    Jukebox* made = Jukebox::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Name(), "(singleton) vyr::test::(anonymous namespace)::Jukebox");
    EXPECT_TRUE(made->Owner().IsDontDestroyOnLoad());

    auto* placed = scene.CreateObject("Radio")->AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), placed);

    // Once destroyed, nothing brings it back during the shutdown.
    scene.Destroy(&placed->Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(Radio::Instance(), nullptr);
    EXPECT_TRUE(Radio::applicationIsQuitting);
}

}  // namespace
}  // namespace vyr::test
