/*
 * Reports the container shapes, the daily challenge and the tutorial as JSON and carries out the
 * `shape` script command. `AddFeatureState` fills three members from one helper each; a helper
 * looks up its controllers and records on every call and gives null when one it needs is missing,
 * so the state can be asked for before a game exists. The command looks its controller up in the
 * same way and answers with an error text, or an empty one when the call was made.
 */
#include "scene/FeatureAutomation.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/GameConfig.h"
#include "config/VariousShapeConfig.h"
#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/daily_challenge/DailyChallengeController.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/ScriptRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

Json KindOrNull(std::optional<TypeVariousShape> type) {
    return type ? Json(static_cast<int>(*type)) : Json(nullptr);
}

// Only the controller is required: without a registered `Game` the other members still stand and
// `feature` reads false.
Json ShapeState() {
    const auto* shapes = Controllers::Get<VariousButtonShapeController>();
    if (!shapes) return nullptr;
    const TypeVariousShape installed = shapes->InstalledShape();
    const vyr::Game* game = Pool::Has<vyr::Game>() ? Pool::Get<vyr::Game>() : nullptr;
    return Json{{"installed", static_cast<int>(installed)},
                {"boxId", VariousShapeConfig::GetNameTrackingShape(installed)},
                {"exchanging", shapes->IsExchanging()},
                {"incoming", KindOrNull(shapes->IncomingShape())},
                {"queued", KindOrNull(shapes->QueuedShape())},
                {"feature", game && game->isHaveVariousShape}};
}

std::string ShapeCommand(const ScriptLine& line) {
    auto* shapes = Controllers::Get<VariousButtonShapeController>();
    if (!shapes) return "shape needs a running game";
    const bool change = !line.args.empty() && line.args[0] == "change";
    // Position of the kind among the arguments. `shape 3` gives 0 and needs exactly one argument;
    // `shape change 3` gives 1 and needs two, so an extra word is refused in both forms.
    const std::size_t at = change ? 1 : 0;
    const auto kind = ScriptNumber(line, at);
    // `kind` is read only after the test that it holds a number. A fraction is refused because the
    // cast changes it: 2.5 becomes 2, which is not equal.
    if (line.args.size() != at + 1 || !kind || *kind != static_cast<int>(*kind) ||
        !IsTypeVariousShape(static_cast<int64_t>(*kind))) {
        return "shape takes a container kind from 0 to 6, after \"change\" for the animation";
    }
    if (change) {
        shapes->ChangeBottomShape(static_cast<int>(*kind));
    } else {
        shapes->SetupBottomShape(static_cast<int>(*kind));
    }
    return {};
}

/// How the home page's challenge button looks: "available" (badge), "done" (clock badge: done
/// today), "notOffered" (greyed), or null without a home page.
Json ChallengeButtonLook() {
    auto* home = UIGroup::GetScreen<PopupScreenHome>();
    if (!home || !home->btnDailyChallenge) return nullptr;
    // Tested before the badge, since a button that cannot be pressed counts as not offered
    // whatever its badge shows.
    if (!home->btnDailyChallenge->Interactable()) return "notOffered";
    // A missing badge reads as "done", the same as an inactive one.
    const Image* badge = home->dailyChallengeNoti;
    return badge && badge->Owner().ActiveSelf() ? "available" : "done";
}

Json ChallengeState() {
    const auto* challenge = Controllers::Get<DailyChallengeController>();
    const GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    const GameConfig* config = Pool::Has<GameConfig>() ? Pool::Get<GameConfig>() : nullptr;
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    // The members below draw on all four, so one missing record makes the whole member null rather
    // than half filled.
    if (!challenge || !field || !config || !player) return nullptr;
    const DailyChallengeConfig& rows = config->dailyChallengeConfig;
    // Read once, so that `stage` and the `goal` looked up for it belong to the same stage.
    const int stage = field->CurrentDailyChallengeLevel();
    return Json{{"offeredToday", challenge->IsOfferedToday()},
                {"availableToday", player->IsDailyChallengeAvailable()},
                {"running", field->IsDailyChallenge()},
                {"stage", stage},
                {"stages", rows.GetDailyChallengeLevelCount()},
                {"target", field->CurrentDailyChallengeFruitTarget()},
                {"merged", field->CurrentDailyChallengeFruitMerged()},
                {"goal", rows.GetCurrentDailyChallengeTarget(stage)},
                {"shapes", field->listDailyChallengeBottomShapes},
                {"homeButton", ChallengeButtonLook()}};
}

Json TutorialState() {
    const auto* tutorial = Controllers::Get<TutorialController>();
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    if (!tutorial || !player) return nullptr;
    return Json{{"seen", player->wasShowTutorial},
                {"step", static_cast<int>(tutorial->CurrentStep())}};
}

}  // namespace

void AddFeatureState(Json& state) {
    state["shape"] = ShapeState();
    state["dailyChallenge"] = ChallengeState();
    state["tutorial"] = TutorialState();
}

void RegisterFeatureCommands(ScriptRunner& runner) {
    // The lambda captures nothing and the controller is looked up when the command runs, so
    // registering works before any game is running.
    runner.Register("shape", [](const ScriptLine& line) { return ShapeCommand(line); });
}

}  // namespace vyr
