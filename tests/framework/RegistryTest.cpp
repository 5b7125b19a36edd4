/*
 * Pins down the rules of the two type-keyed registries, Pool and Controllers, and of the code that
 * reads through them. Pool makes a default record on a first look-up where the type allows it,
 * while Controllers never creates anything. Scene components are registered but not owned, so once
 * the scene has destroyed and flushed them a look-up gives null. The last tests cover the
 * _BaseBehaviour accessors and SetActive helpers and the level timing of Game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "FrameworkFixture.h"
#include "SharedObjectStubs.h"
#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Scene.h"

namespace vyr::test {
namespace {

class RegistryTest : public FrameworkTest {};

// A base and a derived screen, to show that a look-up moves neither up nor down the class
// hierarchy.
class ScreenBase : public _BaseBehaviour {};
class ScreenHome : public ScreenBase {};

// Has no default constructor, so Pool::Get cannot build one and must answer null.
struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
};

// The first look-up stores what it creates, so the gold written through it is seen by the next
// one. Set then replaces the record, whether it is given a shared or a unique pointer.
TEST_F(RegistryTest, GetCreatesOneDefaultRecordUntilTheRealOneIsSet) {
    PlayerSecret* first = Pool::Get<PlayerSecret>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gold, 0);
    first->gold = 5;
    EXPECT_EQ(Pool::Get<PlayerSecret>(), first);

    auto loaded = std::make_shared<PlayerSecret>();
    loaded->gold = 120;
    Pool::Set(loaded);
    EXPECT_EQ(Pool::Get<PlayerSecret>(), loaded.get());
    EXPECT_EQ(Pool::GetShared<PlayerSecret>(), loaded);
    // The replaced record is kept alive: a pointer read before the replacement still works.
    EXPECT_EQ(first->gold, 5);

    // A unique_ptr hands ownership over.
    auto fresh = std::make_unique<PlayerSecret>();
    // Taken before the move, since fresh is null afterwards.
    PlayerSecret* raw = fresh.get();
    Pool::Set(std::move(fresh));
    EXPECT_EQ(Pool::Get<PlayerSecret>(), raw);
}

// Look-ups remember where a type's entry is; emptying a registry must forget it.
TEST_F(RegistryTest, AnEmptiedRegistryHoldsNothingOfBefore) {
    // Two look-ups in a row, so that any remembered position is in use before the registries are
    // emptied.
    Pool::Get<PlayerSecret>()->gold = 5;
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, 5);
    Scene scene;
    // Owned by the scene, so it survives Controllers::ClearAll and can be registered again below.
    auto* services = scene.CreateObject("Services")->AddComponent<ServicesController>();
    Controllers::Add(services);
    EXPECT_EQ(Controllers::Get<ServicesController>(), services);

    Pool::ClearAll();
    Controllers::ClearAll();
    EXPECT_FALSE(Pool::Has<PlayerSecret>());
    EXPECT_EQ(Controllers::Get<ServicesController>(), nullptr);
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gold, 0);  // a fresh record, not the one of before
    auto loaded = std::make_shared<PlayerSecret>();
    Pool::Set(loaded);
    EXPECT_EQ(Pool::GetShared<PlayerSecret>(), loaded);
    Controllers::Add(services);
    EXPECT_EQ(Controllers::Get<ServicesController>(), services);
}

// Three ways to pass null are refused with the same error: a null component, an empty shared
// pointer and a null type key. A null object under a valid type key is different, as it gets
// stored.
TEST_F(RegistryTest, NullAndMisuseAreLoggedAndLeaveTheRegistryAlone) {
    Scene scene;
    auto* home = scene.CreateObject("Home")->AddComponent<ScreenHome>();
    Pool::Set(home);

    Pool::Set<ScreenHome>(nullptr);
    Pool::Set(std::shared_ptr<PlayerSecret>());
    Pool::Set(nullptr, home);
    EXPECT_EQ(LogCount(LogLevel::Error, "Cannot set null object to Pool"), 3);
    // The refused null did not push out the earlier registration.
    EXPECT_EQ(Pool::Get<ScreenHome>(), home);
    EXPECT_FALSE(Pool::Has<PlayerSecret>());

    // A null object under a type is stored: Get then yields null and creates nothing.
    Pool::Set(&typeid(PlayerSecret), nullptr);
    EXPECT_TRUE(Pool::Has<PlayerSecret>());
    EXPECT_EQ(Pool::Get<PlayerSecret>(), nullptr);

    // Types that cannot be made by default are never created.
    EXPECT_EQ(Pool::Get<NoDefault>(), nullptr);
    EXPECT_FALSE(Pool::Has<NoDefault>());
}

TEST_F(RegistryTest, TheKeyIsTheTypeTheCallerNames) {
    Scene scene;
    ScreenHome* home = scene.CreateObject("Home")->AddComponent<ScreenHome>();
    // Same object, other static type: typeid(*asBase) yields ScreenHome, the object's own class,
    // while a template argument of ScreenBase makes that the key.
    ScreenBase* asBase = home;

    // A screen registered under its concrete class is found by that class only.
    Pool::Set(&typeid(*asBase), asBase);
    EXPECT_EQ(Pool::Get<ScreenHome>(), home);
    EXPECT_EQ(Pool::Get<ScreenBase>(), nullptr);

    // Set<T> keys by the static type, whatever the object's own class.
    Pool::ClearAll();
    Pool::Set<ScreenBase>(home);
    EXPECT_EQ(Pool::Get<ScreenBase>(), asBase);
    EXPECT_EQ(Pool::Get<ScreenHome>(), nullptr);
}

// A missing component gives null instead of a new object, because only a scene can make one. Two
// failed look-ups log one error between them.
TEST_F(RegistryTest, ComponentsAreNeverMadeOutsideTheSceneAndReadNullOnceDestroyed) {
    EXPECT_EQ(Pool::Get<GamePlayGroup>(), nullptr);
    EXPECT_EQ(Pool::Get<GamePlayGroup>(), nullptr);
    EXPECT_EQ(LogCount(LogLevel::Error, "Pool has no vyr::GamePlayGroup registered"), 1);
    EXPECT_FALSE(Pool::Has<GamePlayGroup>());

    Scene scene;
    SceneObject* object = scene.CreateObject("Field");
    auto* field = object->AddComponent<GamePlayGroup>();
    // The group registers itself in Pool; no Set call is needed.
    field->LocateGroup();
    EXPECT_EQ(Pool::Get<GamePlayGroup>(), field);
    EXPECT_EQ(Pool::GetShared<GamePlayGroup>(), nullptr);  // not owned here

    scene.Destroy(object);
    // Destroy alone leaves the object pending; the flush ends its life, and from then on the
    // registry must answer null.
    scene.FlushDestroyed();
    EXPECT_EQ(Pool::Get<GamePlayGroup>(), nullptr);
}

// Unrelated to Component, so a pointer of this type does not show by itself that the object
// belongs to a scene.
class IFace {
public:
    virtual ~IFace() = default;
    virtual int Answer() const = 0;
};
class FaceComponent final : public Component, public IFace {
public:
    // The differing answers, 1 here and 2 in PlainFace, tell which object a look-up returned.
    int Answer() const override { return 1; }
};
class PlainFace final : public IFace {
public:
    int Answer() const override { return 2; }
};

// Both registries receive the object as a bare IFace, yet must still notice that it is a component
// and follow its destruction.
TEST_F(RegistryTest, AComponentUnderAnInterfaceReadsNullOnceDestroyed) {
    Scene scene;
    SceneObject* object = scene.CreateObject("Face");
    auto* face = object->AddComponent<FaceComponent>();
    Pool::Set<IFace>(face);
    Controllers::Add<IFace>(face);
    EXPECT_EQ(Pool::Get<IFace>(), face);
    EXPECT_EQ(Controllers::Get<IFace>(), face);

    scene.Destroy(object);
    scene.FlushDestroyed();
    EXPECT_EQ(Pool::Get<IFace>(), nullptr);
    EXPECT_EQ(Controllers::Get<IFace>(), nullptr);

    // An object outside the scene has no life to follow: it stays until replaced.
    PlainFace plain;
    Pool::Set<IFace>(&plain);
    EXPECT_EQ(Pool::Get<IFace>()->Answer(), 2);
}

// GetCreate hands each caller a new object to own, by the registered creator or else by default
// construction, and leaves the stored records alone.
TEST_F(RegistryTest, GetCreateUsesTheCreatorAndNeverStores) {
    EXPECT_EQ(Pool::GetCreate<PlayerSecret>()->gold, 0);
    Pool::SetCreate<PlayerSecret>([] {
        auto p = std::make_unique<PlayerSecret>();
        p->gold = 9;
        return p;
    });
    std::unique_ptr<PlayerSecret> made = Pool::GetCreate<PlayerSecret>();
    EXPECT_EQ(made->gold, 9);
    EXPECT_NE(Pool::GetCreate<PlayerSecret>().get(), made.get());
    EXPECT_FALSE(Pool::Has<PlayerSecret>());

    // Stores a record, so the next lines can show that ClearAllCreate drops creators alone and
    // ClearAllSingle drops the stored records.
    Pool::Get<PlayerSecret>();
    Pool::ClearAllCreate();
    EXPECT_EQ(Pool::GetCreate<PlayerSecret>()->gold, 0);
    EXPECT_TRUE(Pool::Has<PlayerSecret>());
    Pool::ClearAllSingle();
    EXPECT_FALSE(Pool::Has<PlayerSecret>());
}

TEST_F(RegistryTest, ControllersStoreNullWithAnErrorAndNeverCreate) {
    EXPECT_EQ(Controllers::Get<ServicesController>(), nullptr);
    Scene scene;
    SceneObject* object = scene.CreateObject("Services");
    auto* services = object->AddComponent<ServicesController>();
    services->LocateController();
    EXPECT_EQ(Controllers::Get<ServicesController>(), services);

    // Unlike Pool::Set with a null component, this logs an error and still overwrites the entry,
    // so the earlier controller is no longer found.
    Controllers::Add<ServicesController>(nullptr);
    EXPECT_EQ(LogCount(LogLevel::Error, "add null controller"), 1);
    EXPECT_EQ(Controllers::Get<ServicesController>(), nullptr);

    // Registered again, so the null at the end comes from the destruction and not from the null
    // stored above.
    services->LocateController();
    scene.Destroy(object);
    scene.FlushDestroyed();
    EXPECT_EQ(Controllers::Get<ServicesController>(), nullptr);
}

// Accessors look the type up on each call and keep no copy, so a replaced record is visible
// through behaviours and records alike.
TEST_F(RegistryTest, AccessorsAreUncachedRegistryLookUps) {
    Scene scene;
    auto* field = scene.CreateObject("Field")->AddComponent<GamePlayGroup>();
    auto* ui = scene.CreateObject("UI")->AddComponent<UIGroup>();
    auto* pooling = scene.CreateObject("Pooling")->AddComponent<ObjectPooling>();
    auto* services = scene.CreateObject("Services")->AddComponent<ServicesController>();
    Pool::Set(field);
    Pool::Set(ui);
    Pool::Set(pooling);
    Controllers::Add(services);

    EXPECT_EQ(_BaseBehaviour::GamePlay(), field);
    EXPECT_EQ(_BaseBehaviour::UI(), ui);
    EXPECT_EQ(_BaseBehaviour::Pooling(), pooling);
    EXPECT_EQ(_BaseBehaviour::Services(), services);
    // No Game was registered, so this look-up creates the default one; the player record must then
    // reach that same object.
    vyr::Game* game = _BaseBehaviour::Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isSaveProgress);
    EXPECT_EQ(_BaseBehaviour::Config()->version, 1);

    // A record reaches the same objects.
    PlayerSecret* player = _BaseBehaviour::PlayerData();
    EXPECT_EQ(player->GamePlay(), field);
    EXPECT_EQ(player->Game(), game);
    EXPECT_EQ(player->Services(), services);

    // A new registration is seen at once.
    auto next = std::make_shared<vyr::Game>();
    next->abVersion = 3;
    Pool::Set(next);
    EXPECT_EQ(_BaseBehaviour::Game()->abVersion, 3);
    EXPECT_EQ(player->Game(), next.get());
}

// Covers the three overloads: the component's own object, another scene object, and another
// component's object.
TEST_F(RegistryTest, SetActiveShowsAndHidesAndIgnoresNull) {
    Scene scene;
    auto* field = scene.CreateObject("Field")->AddComponent<GamePlayGroup>();
    SceneObject* other = scene.CreateObject("Other");
    auto* ui = scene.CreateObject("UI")->AddComponent<UIGroup>();

    field->SetActive(false);
    field->SetActive(other, false);
    field->SetActive(static_cast<Component*>(ui), false);
    EXPECT_FALSE(field->Owner().ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_FALSE(ui->Owner().ActiveSelf());
    // The casts choose the overload, as a plain nullptr would fit both pointer types.
    field->SetActive(static_cast<SceneObject*>(nullptr), true);
    field->SetActive(static_cast<Component*>(nullptr), true);
    // Works on a component whose own object is switched off.
    field->SetActive(true);
    EXPECT_TRUE(field->Owner().ActiveSelf());
}

// From 10:00:00.900 to 10:00:05.200 is 4.3 s, which gives 4. Reversed, -4.3 gives -4, where
// rounding down would give -5. A missing start or end gives 0, and a span too long for an int
// stops at 2147483647.
TEST_F(RegistryTest, TimeFinishLevelCountsWholeSecondsTowardZero) {
    struct Case {
        const char* what;
        std::optional<DateTime> start, end;
        int expected;
    };
    DateTime ten = DateTime::FromParts(2026, 3, 1, 10, 0, 0, 900);
    DateTime fivePast = DateTime::FromParts(2026, 3, 1, 10, 0, 5, 200);
    for (const Case& c :
         {Case{"4.3 s", ten, fivePast, 4}, Case{"end before start", fivePast, ten, -4},
          Case{"same instant", ten, ten, 0}, Case{"no end yet", ten, std::nullopt, 0},
          Case{"never started", std::nullopt, fivePast, 0},
          Case{"decades apart", DateTime::FromParts(1, 1, 1), fivePast, 2147483647}}) {
        vyr::Game game;
        game.timeStartLevel = c.start;
        game.timeEndLevel = c.end;
        EXPECT_EQ(game.TimeFinishLevel(), c.expected) << c.what;
    }

    DateTime now = ten;
    // The clock reads the local variable by reference, so moving now forward moves the time that
    // Game sees.
    DateTime::SetNowSource([&now] { return now; });
    vyr::Game game;
    game.SetTimeStartLevel();
    now = now.AddSeconds(61.5);
    game.SetTimeEndLevel();
    // Removes the lambda before the variable it refers to goes away. The result below needs no
    // clock, as both times are stored: 61.5 s gives 61.
    DateTime::SetNowSource({});
    EXPECT_EQ(game.TimeFinishLevel(), 61);
}

// Two flags, isSaveProgress and fruitRotateSelf, begin as true and the other flags checked as
// false. Both level times begin unset, so a new Game reports a finish time of 0.
TEST_F(RegistryTest, GameStartsWithItsCreationValues) {
    vyr::Game game;
    EXPECT_FALSE(game.isDebugReset);
    EXPECT_EQ(game.abVersion, 0);
    EXPECT_EQ(game.timeDelayFullAds, 0.0f);
    EXPECT_EQ(game.timeDelayFullAdsLong, 0.0f);
    EXPECT_FALSE(game.timeStartLevel.has_value());
    EXPECT_FALSE(game.timeEndLevel.has_value());
    EXPECT_TRUE(game.isSaveProgress);
    EXPECT_TRUE(game.fruitRotateSelf);
    for (bool flag :
         {game.blockAdsFirstLevel, game.usingLuckyGift, game.isHaveVariousShape,
          game.isHaveRapidBooster, game.isFruitFreeze, game.isControlV2, game.isProgressReward}) {
        EXPECT_FALSE(flag);
    }
}

}  // namespace
}  // namespace vyr::test
