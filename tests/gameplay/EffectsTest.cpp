/*
 * Checks three effects by letting game time run: coins that fly to a target and credit gold, the
 * burst at a merge, and confetti. MakeCoinGroup builds a coin group with its start and target
 * points and gives it a callback that stores each amount with its game time in `credited`, so both
 * the sum and the moment can be tested. The merge burst is looked up in the scene, because the
 * merge creates it by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventList.h"
#include "gameplay/ConfettiGroup.h"
#include "gameplay/EffectCoinGroup.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/MergeEffect.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace vyr::test {
namespace {

using C = ContainerSize;

class EffectsTest : public GameplayTest {
protected:
    EffectCoinGroup* MakeCoinGroup() {
        Scene& scene = *world->scene;
        SceneObject* object = scene.CreateObject("EffectCoinGroup");
        auto* group = object->AddComponent<EffectCoinGroup>();
        group->coinParent = scene.CreateObject("Coins", object);
        // The setup function does nothing, because bare objects are enough to follow the coins'
        // movement and active state.
        group->coinTemplate = {"Coin", [](SceneObject&) {}};
        SceneObject* from = scene.CreateObject("From", object);
        from->transform.SetPosition({-2.0f, -3.0f, 0.0f});
        SceneObject* to = scene.CreateObject("To", object);
        to->transform.SetPosition({3.0f, 8.0f, 0.0f});
        group->coinMoveFromT = from;
        group->coinMoveToT = to;
        group->actionAddGold = [this](int amount) {
            credited.push_back({amount, Time::GameTime()});
        };
        return group;
    }
    struct Credit {
        int amount;
        double at;
    };
    std::vector<Credit> credited;
};

TEST_F(EffectsTest, CoinsScatterFlyOneAfterAnotherThenCreditAndSave) {
    EffectCoinGroup* group = MakeCoinGroup();
    const double start = Time::GameTime();
    // The first number is the gold and the second the number of coins: five coins fly, but the 50
    // is credited in one sum.
    group->ShowEffect(50, 5);
    ASSERT_EQ(group->m_ListCoin.size(), 5u);
    for (const auto& coin : group->m_ListCoin) EXPECT_TRUE(coin->ActiveSelf());
    world->RunSeconds(group->timeFly * 0.3f + 0.02f);
    for (const auto& coin : group->m_ListCoin) {
        const Vec3 offset = coin->transform.Position() - Vec3{-2.0f, -3.0f, 0.0f};
        // The check comes 0.02 seconds after the scatter should have ended, so the limit is a
        // little wider than the radius.
        EXPECT_LE(offset.Length(), group->spawnRadius + 0.05f);
    }
    ASSERT_TRUE(world->RunUntil([&] { return !credited.empty(); }, 2.0f));
    EXPECT_EQ(credited[0].amount, 50);
    // The scatter takes 0.3 of `timeFly`, which is 0.15 for a `timeFly` of 0.5. The flight adds
    // 0.5 and a further 0.02 follows, so the credit is due about 0.67 seconds after the start.
    EXPECT_NEAR(credited[0].at - start, 0.15 + 0.5 + 0.02, 0.04);
    ASSERT_TRUE(
        world->RunUntil([&] { return world->events->Count(EventList::SAVE_DATA) == 1; }, 1.0f));
    for (const auto& coin : group->m_ListCoin) {
        EXPECT_FALSE(coin->ActiveSelf());
        EXPECT_NEAR(coin->transform.Position().y, 8.0f, 1e-3f);
    }

    // A second flight ends the first: only the second one credits.
    credited.clear();
    group->ShowEffect(10, 3);
    world->RunSeconds(0.2f);
    // At 0.2 seconds the first flight has scattered but not credited, so its 10 must be lost and
    // only the 20 may arrive.
    group->ShowEffect(20, 3);
    EXPECT_EQ(group->m_ListCoin.size(), 5u) << "coins are reused";
    world->RunSeconds(2.0f);
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].amount, 20);
}

TEST_F(EffectsTest, MergeEffectsBurstAndRemoveThemselves) {
    Fruit* a = world->PlaceFruit(TypeFruit::T6, {0.0f, C::FLOOR_TOP + 1.0f, 0.0f});
    world->PlaceFruit(TypeFruit::T6, {0.05f, C::FLOOR_TOP + 4.0f, 0.0f});
    // The lower T6 turns inactive when the two merge, which marks the moment at which the effect
    // exists.
    ASSERT_TRUE(world->RunUntil([&] { return !a->Owner().ActiveSelf(); }, 3.0f));
    std::vector<MergeEffect*> effects = world->scene->FindObjectsOfType<MergeEffect>();
    ASSERT_EQ(effects.size(), 1u);
    // Made for the next type, scaled to half the merging fruit's radius.
    EXPECT_EQ(effects[0]->Effect().name, "MergeBurst_7");
    // The radius of a T6 is 0.95, which makes the expected scale 0.475.
    EXPECT_NEAR(effects[0]->Owner().transform.LocalScale().x, 0.95f * 0.5f, 1e-4f);
    ParticleSystem* burst = effects[0]->Owner().GetComponent<ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    world->RunFrames(2);
    EXPECT_GT(burst->ParticleCount(), 0u);
    // The lifetime is read before the wait. Afterwards the effect has removed itself, so
    // `effects[0]` must not be used again.
    world->RunSeconds(effects[0]->Effect().lifetime + 0.3f);
    EXPECT_TRUE(world->scene->FindObjectsOfType<MergeEffect>().empty());
}

TEST_F(EffectsTest, ConfettiPlaysItsParticles) {
    SceneObject* object = world->scene->CreateObject("ConfettiGroup");
    auto* confetti = object->AddComponent<ConfettiGroup>();
    ParticleSettings settings;
    // With automatic start off, only ShowConfetti can be the reason that the particles play.
    settings.playOnAwake = false;
    confetti->mainVfx =
        world->scene->CreateObject("Vfx", object)->AddComponent<ParticleSystem>(settings);
    EXPECT_FALSE(confetti->mainVfx->IsPlaying());
    confetti->ShowConfetti();
    EXPECT_TRUE(confetti->mainVfx->IsPlaying());
    // This call is what makes the group available through Pool.
    confetti->LocateGroup();
    EXPECT_EQ(Pool::Get<ConfettiGroup>(), confetti);
}

}  // namespace
}  // namespace vyr::test
