#include "scene/GameAutomation.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/UserControl.h"
#include "gameplay/screens/IScreenInGame.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "scene/BoosterAutomation.h"
#include "scene/ClockCommand.h"
#include "scene/FeatureAutomation.h"
#include "scene/PlayFieldLayout.h"
#include "scene/ProgressionState.h"
#include "scene/ServicesState.h"
#include "scene/TypeCommand.h"
#include "scene/ads/AdCommands.h"
#include "ui/ScreenTypeName.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

// How long "drop" waits for a fruit in hand and for it to leave the hand (seconds).
constexpr double DROP_WAIT_SECONDS = 5.0;
// Where "drop" presses: well inside the container, below the drop point.
constexpr float PRESS_BELOW_LINE = 3.0f;
// How often "drop" taps when its release falls into an exchange of the container.
constexpr int MAX_TAPS = 3;

Json FruitJson(const Fruit& fruit) {
    const Vec3 p = fruit.Owner().transform.Position();
    return Json{{"type", static_cast<int>(fruit.typeFruit)},
                {"x", p.x},
                {"y", p.y},
                {"rotation", fruit.Owner().transform.EulerAngles().z},
                {"landed", fruit.wasCol},
                {"merging", fruit.wasMerge},
                {"frozen", fruit.isFreeze},
                {"inDangerCheck", fruit.inCheckDead}};
}

// The typeid of the dereferenced pointer gives the concrete screen class, not Component. With no
// screen in front the name is empty, which DropCommand reads as a game that has not started.
std::string FrontScreen(const GamePlayGroup& field) {
    Component* front = field.GameState.Get();
    return front ? ScreenTypeName(typeid(*front)) : std::string();
}

Json PlayerJson(const PlayerSecret* player) {
    if (!player) return nullptr;
    return Json{{"bestScore", player->bestScore},
                {"currencies",
                 {{"ticket", player->ticket},
                  {"hammer", player->hammer},
                  {"shard", player->shard},
                  {"gold", player->gold}}},
                {"freeHelpers",
                 {{"bomb", player->numberFreeBombHelper},
                  {"upgrade", player->numberFreeUpdateHelper},
                  {"clear", player->numberFreeClearHelper},
                  {"rainbow", player->numberFreeRainbowHelper},
                  {"changeShape", player->numberFreeChangeShapeHelper},
                  {"iceBreak", player->numberFreeIceBreakHelper}}},
                {"settings",
                 {{"music", player->isMusicOn},
                  {"sound", player->isSoundOn},
                  {"vibrate", player->isVibrateOn}}}};
}

std::string DropCommand(ScriptRunner& runner, const ScriptLine& line,
                        const StandingAnswers& answers) {
    auto x = ScriptNumber(line, 0);
    if (!x || line.args.size() != 1) return "drop needs the world x of the drop";
    Scene& scene = runner.GetScene();
    auto* control = scene.FindObjectOfType<UserControl>();
    Camera* camera = Camera::Main();
    if (!control || !camera) return "drop needs a running game";
    GamePlayGroup& field = *control->gamePlayGroup;
    // A screen in front pauses the game: say which, rather than wait for nothing.
    // (No screen at all means the game has not started yet: keep waiting for it.)
    // A screen with a standing answer is closed by it: keep waiting.
    auto blocked = [&field, &answers]() -> std::string {
        std::string front = FrontScreen(field);
        if (front.empty() || field.IsScreenInGameFront() || answers.Covers(front)) return {};
        return "cannot drop while " + front + " is in front";
    };
    const Vec2 at = camera->WorldToScreen(
        {static_cast<float>(*x), PlayFieldLayout::LineHeight() - PRESS_BELOW_LINE});
    // Only time with the game in front and its container in place counts: an answered screen
    // or an exchange of the container may hold it up for a while.
    double until = Time::GameTime() + DROP_WAIT_SECONDS;
    auto step = [&runner, &field, &until] {
        runner.RunFrames(1);
        if (!field.IsScreenInGameFront() || field.inChangeShape) {
            until = Time::GameTime() + DROP_WAIT_SECONDS;
        }
    };
    auto touch = [&runner, &step, at] {
        Input::FeedPointerDown(0, at, false);
        runner.RunFrames(1);
        Input::FeedPointerUp(0, at, false);
        step();
    };
    for (int tap = 1;; ++tap) {
        // The container being exchanged takes no drop; the exchange ends on its own.
        while (field.inChangeShape || !control->CanDropFruit()) {
            if (std::string why = blocked(); !why.empty()) return why;
            if (Time::GameTime() > until) return "no fruit could be dropped within 5 seconds";
            step();
        }
        const Fruit* held = field.currentFruit.Get();
        // The pool may hand the same fruit object out again at once (a dropped fruit that
        // merged at its first touch): a new fruit in hand is told by the count handed out.
        const int spawned = field.fruitSpawned;
        auto inHand = [&field, held, spawned] {
            return held && field.currentFruit.Get() == held && field.fruitSpawned == spawned;
        };
        touch();
        // Merges of earlier drops can start an exchange between the press and the release,
        // and the touch control ignores a release during one: tap again once it is over, as
        // a player would.
        if (inHand() && !control->inChaseDrop && field.inChangeShape && tap < MAX_TAPS) continue;
        // The drop point glides to the finger and lets go on arrival; a screen that came in
        // front meanwhile took the touch, so it is made again once the game is back.
        bool interrupted = false;
        while (inHand()) {
            if (std::string why = blocked(); !why.empty()) return why;
            if (Time::GameTime() > until + DROP_WAIT_SECONDS) return "the fruit was not dropped";
            if (!field.IsScreenInGameFront()) {
                interrupted = true;
            } else if (interrupted && control->CanDropFruit()) {
                interrupted = false;
                touch();
            }
            step();
        }
        return {};
    }
}

}  // namespace

Json GameAutomation::State(const Scene& scene) {
    Json state;
    state["frame"] = Time::FrameCount();
    state["gameTime"] = Time::GameTime();
    auto* field = scene.FindObjectOfType<GamePlayGroup>();
    if (!field) {
        state["frontScreen"] = nullptr;
        return state;
    }
    state["frontScreen"] = FrontScreen(*field);
    state["score"] = field->currentScore;
    Json player = PlayerJson(Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr);
    state["bestScore"] = player.is_null() ? Json(nullptr) : player["bestScore"];
    const Fruit* held = field->currentFruit.Get();
    state["heldFruit"] = held ? Json(static_cast<int>(held->typeFruit)) : Json(nullptr);
    const IScreenInGame* screen = field->ScreenInGame();
    state["nextFruit"] = screen ? Json(static_cast<int>(screen->TypeNextFruit())) : Json(nullptr);
    Json fruits = Json::array();
    for (const Fruit* fruit : field->allFruit) fruits.push_back(FruitJson(*fruit));
    state["fruits"] = std::move(fruits);
    state["comboCount"] = field->comboCount;
    state["totalComboCount"] = field->totalComboCount;
    state["merges"] = field->numberMerger;
    state["fruitsSpawned"] = field->fruitSpawned;
    state["maxLevelFruit"] = field->maxLevelFruit;
    if (!player.is_null()) {
        state["currencies"] = player["currencies"];
        state["freeHelpers"] = player["freeHelpers"];
        state["settings"] = player["settings"];
    }
    state["flags"] = {{"gameIsLoadData", field->GameIsLoadData()},
                      {"isDailyChallenge", field->IsDailyChallenge()},
                      {"imortalContinue", field->imortalContinue},
                      {"isPause", field->isPause},
                      {"inScreenHelperChooseFruit", field->inScreenHelperChooseFruit}};
    BoosterAutomation::AddState(state, scene, *field);
    AddProgressionState(state);
    AddFeatureState(state);
    AddServicesState(scene, state);
    return state;
}

bool GameAutomation::WriteState(const Scene& scene, const std::string& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << State(scene).dump(2) << "\n";
    // A file that could not be opened leaves the stream in a failed state, in which the write does
    // nothing, so this one test covers both a failed open and a write error seen so far.
    if (!out) {
        error = "cannot write the state to '" + file + "'";
        return false;
    }
    return true;
}

void GameAutomation::RegisterCommands(ScriptRunner& runner) {
    RegisterAdCommands(runner);
    RegisterClockCommand(runner);
    RegisterTypeCommand(runner);
    RegisterFeatureCommands(runner);
    auto answers = std::make_shared<StandingAnswers>();
    BoosterAutomation::RegisterCommands(runner, answers);
    runner.Register("drop", [&runner, answers](const ScriptLine& line) {
        return DropCommand(runner, line, *answers);
    });
    runner.Register("state", [&runner](const ScriptLine& line) -> std::string {
        if (line.args.size() != 1) return "state takes one file name";
        std::string error;
        return WriteState(runner.GetScene(), line.args[0], error) ? std::string() : error;
    });
}

}  // namespace vyr
