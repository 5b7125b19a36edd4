/*
 * Checks when contacts between sleeping bodies report their stays: at every step, or, in OnRequest
 * mode, only after Physics::ReportRestingContacts. Each test steps the scene until its balls
 * sleep, because moving or awake bodies report stays in either mode and would hide the difference.
 * It then compares what single steps report, by count or by exact order.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestScene.h"

namespace vyr::test {
namespace {

/// Writes every contact stay its object hears into a shared log ("self>other"), and runs an
/// optional handler on each.
class StayLog : public Component {
public:
    std::vector<std::string>* log = nullptr;
    // Runs after this object's own entry is in the log, so a request made here takes effect from
    // the next contact on.
    std::function<void()> onStay;
    void OnContactStay(const ContactInfo& info) override {
        log->push_back(Owner().Name() + ">" + info.other->Name());
        if (onStay) onStay();
    }
};

class RestingStayTest : public PhysicsTest {
protected:
    // The mode is set through a static call and not on the scene, so it is put back here, even
    // when an ASSERT ended the test early.
    void TearDown() override { Physics::SetRestingStayReports(RestingStays::EveryStep); }

    // One awake ball makes this false; an empty list gives true. Each object must have a
    // RigidBody, as those from Ball do.
    bool Asleep(const std::vector<SceneObject*>& balls) {
        for (SceneObject* b : balls) {
            if (!b->GetComponent<RigidBody>()->IsSleeping()) return false;
        }
        return true;
    }
    /// The stays of one step.
    std::vector<std::string> StepLog() {
        // Clearing first leaves only this step's entries. The return copies the member, so an
        // earlier result survives the next call.
        log.clear();
        Step();
        return log;
    }

    // Hides the LogCapture of the same name in PhysicsTest: inside these tests `log` is the list
    // the StayLogs write to.
    std::vector<std::string> log;
};

TEST_F(RestingStayTest, OnRequestARestingPairReportsOnlyAtTheStepAfterARequestTriggersEveryStep) {
    Physics::SetRestingStayReports(RestingStays::OnRequest);
    Wall("floor", {0.0f, -0.5f}, {8.0f, 1.0f});
    SceneObject* line = Wall("line", {0.0f, 1.0f}, {8.0f, 0.5f});
    // The line covers y from 0.75 to 1.25 and the balls reach up to 1.0, so both overlap it by
    // 0.25 while lying on the floor at y = 0.
    line->GetComponent<BoxCollider>()->SetIsTrigger(true);
    SceneObject* a = Ball("a", {0.0f, 0.5f});
    SceneObject* b = Ball("b", {1.0f, 0.5f});
    auto* pa = a->AddComponent<ReportProbe>();
    auto* pb = b->AddComponent<ReportProbe>();

    // The limit of 200 steps keeps a pair that never settles from hanging the test; the ASSERT
    // then reports it.
    for (int i = 0; i < 200 && !Asleep({a, b}); ++i) Step();
    ASSERT_TRUE(Asleep({a, b}));
    EXPECT_GT(pa->Count("contact-stay", "b"), 0) << "stays come while the pair moves";
    pa->heard.clear();
    pb->heard.clear();
    Step(10);
    EXPECT_EQ(pa->Count("contact-stay"), 0);
    EXPECT_EQ(pb->Count("contact-stay"), 0);
    EXPECT_EQ(pa->Count("trigger-stay", "line"), 10) << "a sleeper in a trigger still hears it";

    Physics::ReportRestingContacts(scene);
    Step();
    EXPECT_EQ(pa->Count("contact-stay", "b"), 1);
    EXPECT_EQ(pa->Count("contact-stay", "floor"), 1);
    EXPECT_EQ(pb->Count("contact-stay", "a"), 1);
    Step(5);
    // The probe was not cleared after the request, so 2 is still the one stay from b plus the one
    // from floor.
    EXPECT_EQ(pa->Count("contact-stay"), 2) << "one pass only";
    EXPECT_TRUE(Asleep({a, b})) << "a pass wakes nothing";
}

TEST_F(RestingStayTest, ARequestDuringTheReportsAddsTheRestOfThatStepsRestingStaysInPlace) {
    Physics::SetGravity({0.0f, -10.0f});
    Wall("floor", {0.0f, -0.5f}, {40.0f, 1.0f});
    std::vector<SceneObject*> resting;
    auto row = [&](const std::string& name, float x) {
        for (int i = 0; i < 3; ++i) {
            // Balls of radius 0.5 set 1.0 apart just touch: the row at -10 has centres at -10, -9
            // and -8, so it has contacts between balls as well as with the floor.
            resting.push_back(Ball(name + std::to_string(i), {x + 1.0f * i, 0.5f}));
            resting.back()->AddComponent<StayLog>()->log = &log;
        }
    };
    // Box2D puts new contacts at the front of its list: the first row's contacts come last,
    // the lone ball's in the middle, the second row's first.
    row("first", -10.0f);
    Step(30);
    SceneObject* lone = Ball("lone", {0.0f, 0.5f});
    // Kept awake, the lone ball reports its floor contact in both modes, which gives a fixed point
    // inside the step from which to ask.
    lone->GetComponent<RigidBody>()->SetSleepingAllowed(false);
    auto* loneLog = lone->AddComponent<StayLog>();
    loneLog->log = &log;
    Step(30);
    row("second", 10.0f);
    for (int i = 0; i < 300 && !Asleep(resting); ++i) Step();
    ASSERT_TRUE(Asleep(resting));

    const std::vector<std::string> everyStep = StepLog();
    // Points into everyStep, which is const and separate from the member log, so it stays valid
    // through the later steps.
    const auto loneAt = std::find(everyStep.begin(), everyStep.end(), "lone>floor");
    ASSERT_NE(loneAt, everyStep.end());
    ASSERT_NE(loneAt, everyStep.begin()) << "resting stays come before the lone ball's";
    ASSERT_NE(loneAt + 1, everyStep.end()) << "and after it";

    Physics::SetRestingStayReports(RestingStays::OnRequest);
    EXPECT_EQ(StepLog(), std::vector<std::string>{"lone>floor"});
    bool asked = false;
    loneLog->onStay = [&] {
        // exchange returns the old value: false the first time, so the request is made once, and
        // true in the later steps.
        if (!std::exchange(asked, true)) Physics::ReportRestingContacts(scene);
    };
    EXPECT_EQ(StepLog(), std::vector<std::string>(loneAt, everyStep.end()))
        << "the rest of the step, as a report every step has it";
    EXPECT_EQ(StepLog(), everyStep) << "then the whole next step";
    EXPECT_EQ(StepLog(), std::vector<std::string>{"lone>floor"});
}

}  // namespace
}  // namespace vyr::test
