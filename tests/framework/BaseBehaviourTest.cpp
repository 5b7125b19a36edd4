/*
 * Pins down how behaviours and config assets cache what they look up or build. There are three
 * kinds of cache: scene searches shared by all behaviours, component lookups kept per behaviour,
 * and lazily made members stored under a type or a name. The first answer is kept in each of them,
 * including null, until the matching clear call. The steps inside a test build on each other,
 * because every lookup changes what the next one returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/BaseBehaviour.h"
#include "framework/BaseConfig.h"
#include "framework/TypeName.h"
#include "platform/scene/Scene.h"

namespace vyr::test {
namespace {

class BaseBehaviourTest : public FrameworkTest {};

class Looker : public BaseBehaviour {};
class Target : public Component {};
class Other : public Component {};

struct ListScreen {
    std::vector<int> items;
};

TEST_F(BaseBehaviourTest, SceneSearchKeepsItsFirstAnswerUntilCleared) {
    Scene scene;
    EXPECT_EQ(BaseBehaviour::SingleFind<Target>(), nullptr);
    auto* target = scene.CreateObject("Target")->AddComponent<Target>();
    EXPECT_EQ(BaseBehaviour::SingleFind<Target>(), nullptr);  // the cached "none"

    auto* looker = scene.CreateObject("Looker")->AddComponent<Looker>();
    looker->SingleClear<Target>();
    EXPECT_EQ(BaseBehaviour::SingleFind<Target>(), target);

    // The cache is shared by every behaviour; SingleClearFind empties it.
    scene.Destroy(&target->Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(BaseBehaviour::SingleFind<Target>(), nullptr);  // destroyed reads null
    auto* second = scene.CreateObject("Target2")->AddComponent<Target>();
    EXPECT_EQ(BaseBehaviour::SingleFind<Target>(), nullptr);
    BaseBehaviour::SingleClearFind();
    EXPECT_EQ(BaseBehaviour::SingleFind<Target>(), second);
}

TEST_F(BaseBehaviourTest, PerObjectLookUpsKeepTheirFirstResult) {
    Scene scene;
    SceneObject* root = scene.CreateObject("Root");
    auto* looker = root->AddComponent<Looker>();
    SceneObject* hidden = scene.CreateObject("Hidden", root);
    auto* hiddenTarget = hidden->AddComponent<Target>();
    hidden->SetActive(false);

    // The first call decides, whatever includeInactive the next one passes.
    EXPECT_EQ(looker->SingleGetChild<Target>(false), nullptr);
    // The inactive Target would match now, but the null from the call before is already stored.
    EXPECT_EQ(looker->SingleGetChild<Target>(true), nullptr);
    EXPECT_EQ(looker->SingleGetChild<Other>(true), nullptr);

    auto* other = scene.CreateObject("Looker2")->AddComponent<Looker>();
    SceneObject* child = scene.CreateObject("Child", &other->Owner());
    child->AddComponent<Target>();
    child->SetActive(false);
    // The reverse order on a second behaviour: the inactive child is found first and then also
    // returned for a call that excludes inactive objects. Looker and Looker2 do not share these
    // results.
    EXPECT_EQ(other->SingleGetChild<Target>(true), child->GetComponent<Target>());
    EXPECT_EQ(other->SingleGetChild<Target>(false), child->GetComponent<Target>());
    EXPECT_NE(hiddenTarget, nullptr);

    EXPECT_EQ(looker->SingleGet<Target>(), nullptr);
    auto* own = root->AddComponent<Target>();
    // Adding the component after the first lookup does not help, since null counts as an answer.
    EXPECT_EQ(looker->SingleGet<Target>(), nullptr);  // cached
    looker->SingleClear<Target>();                    // leaves the per-object caches alone
    EXPECT_EQ(looker->SingleGet<Target>(), nullptr);
    EXPECT_EQ(other->SingleGet<Looker>(), other);
    EXPECT_NE(own, nullptr);
}

TEST_F(BaseBehaviourTest, LazyMembersAreMadeOncePerKey) {
    Scene scene;
    auto* looker = scene.CreateObject("Looker")->AddComponent<Looker>();
    int made = 0;
    auto creator = [&made] {
        ++made;
        return ListScreen{{1, 2}};
    };

    ListScreen* byType = looker->SingleCreateIfNotExist<ListScreen>(creator);
    // The key used without a name is the full type name, so this call finds the existing entry and
    // the counter stays at 1.
    ListScreen* byFullName =
        looker->SingleCreateIfNotExist<ListScreen>(TypeFullName<ListScreen>(), creator);
    EXPECT_EQ(byType, byFullName);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(byType->items, (std::vector<int>{1, 2}));

    // The short name differs from the full one, which includes the namespace, so this makes a
    // second, independent object.
    ListScreen* named = looker->SingleCreateIfNotExist<ListScreen>(creator, "ListScreen");
    EXPECT_NE(named, byType);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(looker->GetSingleCreate<ListScreen>("ListScreen"), named);
    EXPECT_EQ(looker->GetSingleCreate<ListScreen>("Absent"), nullptr);
    // The same name asked for as another type reads null.
    EXPECT_EQ(looker->GetSingleCreate<std::string>("ListScreen"), nullptr);

    // A creator result of null is kept; the creator is not called again.
    int nullMade = 0;
    // Creators may return a value or a pointer; here the null pointer becomes the stored result.
    auto nothing = [&nullMade] {
        ++nullMade;
        return std::unique_ptr<std::string>();
    };
    EXPECT_EQ(looker->SingleCreateIfNotExist<std::string>("Empty", nothing), nullptr);
    EXPECT_EQ(looker->SingleCreateIfNotExist<std::string>("Empty", nothing), nullptr);
    EXPECT_EQ(nullMade, 1);

    auto replacement = std::make_shared<ListScreen>();
    // Setting replaces an existing entry, despite the name. The given object itself is stored, as
    // the address check shows, so do not use the pointer named from here on.
    looker->SetSingleCreateIfNotExist(replacement, "ListScreen");
    EXPECT_EQ(looker->GetSingleCreate<ListScreen>("ListScreen"), replacement.get());

    // Clearing by type removes only the entry under the full type name; the one stored as
    // "ListScreen" needs its own call.
    looker->SingleClear<ListScreen>();
    EXPECT_EQ(looker->GetSingleCreate<ListScreen>(), nullptr);
    EXPECT_NE(looker->GetSingleCreate<ListScreen>("ListScreen"), nullptr);
    looker->SingleClear("ListScreen");
    EXPECT_EQ(looker->GetSingleCreate<ListScreen>("ListScreen"), nullptr);
    // Puts an entry back first, so that clearing everything has something to remove.
    looker->SingleCreateIfNotExist<ListScreen>(creator);
    looker->SingleClearCreateIfNotExist();
    EXPECT_EQ(looker->GetSingleCreate<ListScreen>(), nullptr);
}

class SomeConfig : public BaseConfig {
public:
    int rows = 3;
};

TEST_F(BaseBehaviourTest, ConfigAssetsHaveTheSameLazyMembersAndCopiesBuildTheirOwn) {
    SomeConfig config;
    int made = 0;
    // Returns the number of the call, so the stored value tells which call built it.
    auto creator = [&made] { return ++made; };
    int* cached = config.SingleCreateIfNotExist<int>(creator);
    EXPECT_EQ(*cached, 1);
    EXPECT_EQ(config.SingleCreateIfNotExist<int>("", creator), cached);
    config.SetSingleCreateIfNotExist(std::make_shared<int>(7), "seven");
    EXPECT_EQ(*config.GetSingleCreate<int>("seven"), 7);

    // Copying takes the data but not the cached members. The copy starts with none, and its first
    // request runs the creator a second time, giving 2.
    SomeConfig copy = config;
    EXPECT_EQ(copy.rows, 3);
    EXPECT_EQ(copy.GetSingleCreate<int>(), nullptr);
    EXPECT_EQ(*copy.SingleCreateIfNotExist<int>(creator), 2);

    // The value stored as "seven" is also an int, yet clearing by type leaves it in place.
    config.SingleClear<int>();
    EXPECT_EQ(config.GetSingleCreate<int>(), nullptr);
    EXPECT_NE(config.GetSingleCreate<int>("seven"), nullptr);
    config.SingleClear("seven");
    EXPECT_EQ(config.GetSingleCreate<int>("seven"), nullptr);
    config.SetDirtyAndSave();  // nothing to save outside an authoring tool
}

}  // namespace
}  // namespace vyr::test
