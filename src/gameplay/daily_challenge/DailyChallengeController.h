#pragma once

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "gameplay/IDailyChallengeProgress.h"

namespace vyr {

class GamePlayGroup;
struct DailyChallengeConfig;

/// The daily challenge: a run of stages, each asking for a number of merges of one fruit in a
/// container of its own, ended by the day's reward. Its state is the play field's
/// (`IsDailyChallenge`, `CurrentDailyChallengeLevel`, `CurrentDailyChallengeFruitTarget`,
/// `CurrentDailyChallengeFruitMerged`, `listDailyChallengeBottomShapes`); its rows and stages
/// are `GameConfig::dailyChallengeConfig`.
///
/// Completion credits the reward and records the day in the same save (a kill during the
/// reward's animation neither loses nor repeats it), ends the game as won (no danger line
/// behind the reward, no board saved), and shows the level-win popup once.
///
/// Scene building: a controller under the event bus, registered under
/// `IDailyChallengeProgress`. Main thread only.
class DailyChallengeController : public _BaseBehaviour,
                                 public IController,
                                 public IEventStart,
                                 public IDailyChallengeProgress {
public:
    void LocateController() override;
    bool IsActive() override;
    /// Says in the log when today has no challenge (no row for the weekday, or no stage).
    void BehaviourStart() override;

    // IDailyChallengeProgress
    /// Stage 0, distinct shapes for the stages in increasing order, the goal panel, the first
    /// stage's container, a cleared board, the challenge camera.
    void StartChallenge() override;
    /// A merge of the target counts; the last merge of a stage moves to the next stage (its
    /// container comes in with the exchange) or completes the challenge.
    void CountMerge(TypeFruit fruitType) override;
    bool IsOfferedToday() const override;

    /// The stage's target type: today's base fruit + the stage's offset - 1, brought into the
    /// current theme's chain (1 ... its number of fruits).
    void GetCurrentDailyChallengeFruit();
    /// The goal panel: the stage's merges asked, merges so far, the target's icon.
    void UpdateDailyChallengeDisplay();
    /// The merges counted reach the stage's goal.
    bool IsDailyChallengeLevelCompleted() const;
    /// The reward, the completion record and the end of the game; once per challenge.
    void HandleDailyChallengeCompleted();

private:
    GamePlayGroup* Field() const;
    const DailyChallengeConfig* Challenge() const;
    void DrawStageShapes(GamePlayGroup& field, int stages) const;

    bool m_Completed = false;
};

}  // namespace vyr
