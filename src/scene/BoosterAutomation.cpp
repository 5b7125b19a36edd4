/*
 * Lets a script work the boosters through the same buttons and pointer input a player uses, and
 * reports their state as JSON. Commands hand back an empty string on success or a message with the
 * reason they refused. A helper press may arm a fruit pick, which a later pick command completes
 * by tapping the board; the field's `inScreenHelperChooseFruit` flag links the two. Standing
 * answers are written by one command and applied by a frame hook, both working on one shared
 * store.
 */
#include "scene/BoosterAutomation.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <typeinfo>

#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/HelperStock.h"
#include "gameplay/rapid_boost/LuckyGiftMoving.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/ScriptRunner.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenTypeName.h"
#include "ui/ScreenUI.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

// Drives both the name lookup of the helper command and the key order of "helpers" in the state,
// since ordered JSON keeps insertion order. A new helper also needs its case in `HelperButton`.
constexpr std::array<HelperType, 4> HELPERS{HelperType::Clear, HelperType::Bomb,
                                            HelperType::Upgrade, HelperType::Shake};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: `tolower` is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

GamePlayGroup* Field(const Scene& scene) {
    return scene.FindObjectOfType<GamePlayGroup>();
}

// `typeid` on the dereferenced pointer gives the runtime type, so the name is that of the actual
// screen, not of `Component`. Empty when nothing is in front.
std::string FrontName(const GamePlayGroup& field) {
    Component* front = field.GameState.Get();
    return front ? ScreenTypeName(typeid(*front)) : std::string();
}

Button* ButtonUnder(SceneObject& root, const std::string& name) {
    Button* found = nullptr;
    root.Walk(false, [&](const SceneObject& o) {
        // An object with the right name but no Button leaves `found` null, so the search goes on
        // past it.
        if (o.Name() == name) found = o.GetComponent<Button>();
        return found == nullptr;
    });
    return found;
}

Button* HelperButton(const ScreenInGame& screen, HelperType type) {
    switch (type) {
        case HelperType::Clear:
            return screen.clearHelper;
        case HelperType::Bomb:
            return screen.explosiveHelper;
        case HelperType::Upgrade:
            return screen.upgradeHelper;
        case HelperType::Shake:
            return screen.shakeHelper;
    }
    // Reached only for a value outside the four cases; `HelperCommand` treats the null like a
    // missing button.
    return nullptr;
}

std::string HelperCommand(ScriptRunner& runner, const ScriptLine& line) {
    if (line.args.size() != 1) return "helper takes one name: clear, bomb, upgrade or shake";
    const HelperType* type = nullptr;
    for (const HelperType& t : HELPERS) {
        // Both sides are lowered, so "Bomb" and "bomb" match alike. The pointer stays valid after
        // the loop because it points into the static `HELPERS`.
        if (Lower(HelperTypeName(t)) == Lower(line.args[0])) type = &t;
    }
    if (!type) return "unknown helper '" + line.args[0] + "' (clear, bomb, upgrade or shake)";
    GamePlayGroup* field = Field(runner.GetScene());
    auto* screen = UIGroup::GetScreen<ScreenInGame>();
    Button* button = screen ? HelperButton(*screen, *type) : nullptr;
    if (!field || !button) return "helper needs a running game";
    // Tested before the button itself, so a covering popup is reported by name rather than as a
    // button that is switched off.
    if (!field->IsScreenInGameFront()) {
        return "cannot press a helper while " + FrontName(*field) + " is in front";
    }
    if (!button->IsInteractable()) {
        // The first reason that holds wins: a waiting pick is named even if the board is empty
        // too.
        const char* why = field->inScreenHelperChooseFruit ? "a fruit pick is waiting"
                          : field->inHelperAnim            ? "the shake is running"
                          : field->allFruit.empty()        ? "the board is empty"
                                                           : "it is switched off";
        return "the " + line.args[0] + " helper cannot be pressed now: " + why;
    }
    button->Click();
    runner.RunFrames(1);
    return {};
}

std::string PickCommand(ScriptRunner& runner, const ScriptLine& line) {
    GamePlayGroup* field = Field(runner.GetScene());
    Camera* camera = Camera::Main();
    if (!field || !camera) return "pick needs a running game";
    if (!field->inScreenHelperChooseFruit) return "no helper waits for a fruit pick";
    Vec2 world{};
    if (line.args.size() == 1) {
        auto index = ScriptNumber(line, 0);
        // The index must be whole and inside the list: with 5 fruits, 4 passes while 5, -1 and 1.5
        // are refused.
        if (!index || *index < 0 || *index != std::floor(*index) ||
            *index >= double(field->allFruit.size())) {
            return "pick N needs the index of a fruit of the state's list (0 to " +
                   std::to_string(int(field->allFruit.size()) - 1) + ")";
        }
        // An index only supplies a position; from here on it is a tap on that point, just like X
        // Y.
        world = field->allFruit[std::size_t(*index)]->Position().XY();
    } else {
        auto x = ScriptNumber(line, 0);
        auto y = ScriptNumber(line, 1);
        if (!x || !y || line.args.size() != 2) return "pick needs world X Y, or a fruit's index";
        world = {float(*x), float(*y)};
    }
    const Vec2 at = camera->WorldToScreen(world);
    // Press and release go to the same screen point but in separate frames, so the game gets a
    // frame with the pointer held before it is let go.
    Input::FeedPointerDown(0, at, false);
    runner.RunFrames(1);
    Input::FeedPointerUp(0, at, false);
    runner.RunFrames(1);
    // The flag is the only sign of success: if the pick is still armed after the tap, no fruit was
    // taken and the script may try another point.
    if (field->inScreenHelperChooseFruit) return "no fruit to pick there; the pick still waits";
    return {};
}

std::string WhenCommand(const ScriptLine& line, StandingAnswers& answers) {
    // Needs exactly two words, so a button that is itself called "off" can still be set with "when
    // SCREEN button off". Neither name is checked against the scene; a misspelt screen simply
    // never matches.
    if (line.args.size() == 2 && line.args[1] == "off") {
        answers.Clear(line.args[0]);
        return {};
    }
    if (line.args.size() != 3 || line.args[1] != "button") {
        return "when needs SCREEN button NAME (or SCREEN off)";
    }
    answers.Set(line.args[0], line.args[2]);
    return {};
}

}  // namespace

void StandingAnswers::Apply(const Scene& scene) const {
    // Runs from the frame hook, so it leaves before searching the scene when no answer is set.
    if (m_Buttons.empty()) return;
    GamePlayGroup* field = Field(scene);
    Component* front = field ? field->GameState.Get() : nullptr;
    auto* screen = dynamic_cast<ScreenUI*>(front);
    if (!screen || !screen->IsShow()) return;
    // The key is the runtime type name, the same text `FrontName` puts into a refused helper
    // command, so that name can be used as SCREEN.
    auto answer = m_Buttons.find(ScreenTypeName(typeid(*screen)));
    if (answer == m_Buttons.end()) return;
    Button* button = ButtonUnder(screen->Owner(), answer->second);
    // The answer is not used up: it clicks again on later frames while the screen stays in front
    // and the button can be pressed, until "off" removes it.
    if (button && button->IsActiveAndEnabled() && button->IsInteractable()) button->Click();
}

void BoosterAutomation::AddState(Json& state, const Scene& scene, const GamePlayGroup& field) {
    // The key is written either way, with null for no armed pick, so readers can tell "nothing
    // armed" from a missing field.
    state["pick"] = field.inScreenHelperChooseFruit
                        ? Json{{"helper", Lower(HelperTypeName(field.CurrentHelperType()))}}
                        : Json(nullptr);
    const Camera* camera = field.mainCamera.Get();
    const SceneObject* box = field.ShakeContainer();
    state["shake"] = {{"running", field.inHelperAnim},
                      {"cameraSize", camera ? camera->OrthographicSize() : 0.0f},
                      {"containerTilt", box ? box->transform.EulerAngles().z : 0.0f}};
    const auto* gift = scene.FindObjectOfType<LuckyGiftMoving>();
    state["luckyGift"] = gift ? Json{{"type", static_cast<int>(gift->typeFruit)},
                                     {"x", gift->Owner().transform.Position().x},
                                     {"y", gift->Owner().transform.Position().y}}
                              : Json(nullptr);
    state["luckyGiftIn"] = field.countTimeLuckyGift;
    PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    Json stocks = Json::object();
    for (HelperType type : HELPERS) {
        // Without a player record or a stock entry the count reads 0, so each helper keeps its
        // key.
        const int32_t* stock = player ? HelperStock(*player, type) : nullptr;
        stocks[Lower(HelperTypeName(type))] = stock ? *stock : 0;
    }
    state["helpers"] = std::move(stocks);
}

// The when command and the frame hook each hold a copy of the shared pointer, which keeps the
// store alive as long as either is registered. The runner is captured by reference and must
// outlive its callbacks.
void BoosterAutomation::RegisterCommands(ScriptRunner& runner,
                                         std::shared_ptr<StandingAnswers> answers) {
    runner.Register("helper",
                    [&runner](const ScriptLine& line) { return HelperCommand(runner, line); });
    runner.Register("pick",
                    [&runner](const ScriptLine& line) { return PickCommand(runner, line); });
    runner.Register("when",
                    [answers](const ScriptLine& line) { return WhenCommand(line, *answers); });
    runner.AddFrameHook([&runner, answers] { answers->Apply(runner.GetScene()); });
}

}  // namespace vyr
