/*
 * Runs the real game without a window for the tests: it starts a GameSession on a fresh scene,
 * moves time on in fixed frames and offers shortcuts such as playing to a loss or saving a
 * picture. Scripts, waits and timed runs share one HeadlessRunner, so they follow one another on
 * the same clock. The accessors look objects up at the time of the call and give null when nothing
 * is registered. A test has to check that the start succeeded before it runs any frames.
 */
#include "ResultWorld.h"

#include <fstream>

#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/app/Application.h"
#include "platform/app/FramePainter.h"
#include "platform/app/ScriptRunner.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/Button.h"
#include "scene/GameAutomation.h"
#include "scene/ads/AdCommands.h"
#include "services/ServicesController.h"
#include "support/WaitUntil.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/PopupNewFruitPop.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenTypeName.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

namespace fs = std::filesystem;

// Asks the pool first, so a missing object comes back as null instead of being requested.
template <class T>
T* Registered() {
    return Pool::Has<T>() ? Pool::Get<T>() : nullptr;
}

}  // namespace

ResultWorld::ResultWorld(Options options) {
    Application::SetHeadless(true);
    Application::SetDevelopment(options.development);
    GamePaths paths;
    paths.dataDir = dataDir / "data";
    if (!options.adNetwork.empty()) {
        nlohmann::json settings = nlohmann::json::parse(
            std::ifstream(fs::path(VYR_SOURCE_DIR) / "assets/settings.dev.json"));
        // A shallow merge: keys not named keep their value from the settings file, but a nested
        // object such as countdownSeconds is replaced whole, so callers list all its entries.
        settings["services"]["adNetwork"].update(options.adNetwork);
        paths.settingsFile = dataDir / "settings.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the session starts and reads its paths.
        std::ofstream(paths.settingsFile) << settings.dump(2);
    }
    scene = std::make_unique<Scene>();
    session = GameSession::Start(*scene, GamePaths::Resolve(paths), error);
    // After a failed start the runner stays null and error holds the reason; RunFrames would then
    // have nothing to call.
    if (session) {
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{FRAME, 11});
    }
}

ResultWorld::~ResultWorld() {
    // The runner and the session were both given the scene by reference, so they go before it.
    runner.reset();
    session.reset();
    scene.reset();
}

void ResultWorld::RunFrames(int frames) {
    runner->RunFrames(frames);
}

void ResultWorld::RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame; a quotient of 11.99 gives 12 frames, not 11.
    RunFrames(int(seconds / FRAME + 0.5f));
}

bool ResultWorld::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    // The qualified name picks the free function; a plain RunUntil would find this method.
    return test::RunUntil(*runner, done, maxSeconds);
}

// Returns the failure text, empty when the script ran through. The script advances the same
// runner, so game time carries on from where it stood.
std::string ResultWorld::Play(const std::string& script) {
    ScriptRunner player(*scene, *runner);
    GameAutomation::RegisterCommands(player);
    RegisterAdCommands(player);
    std::string failure;
    player.Run(Script::Parse(script), failure);
    return failure;
}

bool ResultWorld::PlayToLoss(int maxDrops) {
    auto lost = [this] { return Front() == "PopupContinue"; };
    // A tower in the middle: sizes differ enough that the pile soon reaches the danger line.
    for (int i = 0; i < maxDrops; ++i) {
        // An open announcement would keep ScreenInGame from the front, and the wait below would
        // run its full 3 s without a fruit to drop.
        DeclineAnnouncement();
        // Frame by frame, so the offer is caught the moment it opens.
        RunUntil(
            [&] {
                // The hand is empty for a while after a drop, so null is an ordinary state here
                // and means keep waiting.
                Fruit* held = Field()->currentFruit.Get();
                return lost() || (held && held->canDrop && Front() == "ScreenInGame");
            },
            3.0f);
        if (lost()) return true;
        Play("drop 0");
        if (RunUntil(lost, 0.2f)) return true;
    }
    // The last fruit may still be settling, so the pile gets 3 s more to raise the loss.
    return RunUntil(lost, 3.0f);
}

void ResultWorld::DeclineAnnouncement() {
    PopupNewFruitPop* popup = NewFruit();
    if (!popup || !popup->IsShow() || !popup->nothanksButton) return;
    popup->nothanksButton->Click();
    // Waits for the game to come back to the front, as the click alone does not finish the
    // closing.
    RunUntil([this] { return Front() == "ScreenInGame"; }, 2.0f);
}

bool ResultWorld::Picture(const std::string& fileName, int width, int height) {
    auto renderer = OffscreenRenderer::Create(width, height);
    if (!renderer) return false;
    PaintFrame(*scene, *renderer);
    return renderer->SavePng((fs::current_path() / fileName).string());
}

std::string ResultWorld::Front() const {
    GamePlayGroup* field = Field();
    Component* front = field ? field->GameState.Get() : nullptr;
    // typeid on the dereferenced pointer gives the screen's actual class, not Component. An empty
    // string means no field or no front screen.
    return front ? ScreenTypeName(typeid(*front)) : std::string();
}

GamePlayGroup* ResultWorld::Field() const {
    return Registered<GamePlayGroup>();
}
UIGroup* ResultWorld::Ui() const {
    return Registered<UIGroup>();
}
ScreenInGame* ResultWorld::InGame() const {
    return Registered<ScreenInGame>();
}
PopupContinue* ResultWorld::Offer() const {
    return Registered<PopupContinue>();
}
PopupLevelLose* ResultWorld::GameOver() const {
    return Registered<PopupLevelLose>();
}
PopupNewFruitPop* ResultWorld::NewFruit() const {
    return Registered<PopupNewFruitPop>();
}
ServicesController* ResultWorld::Hub() const {
    return Controllers::Get<ServicesController>();
}
DesktopAdNetwork* ResultWorld::AdNetwork() const {
    ServicesController* hub = Hub();
    // The cast gives null when the ads client is absent or of another type.
    return hub ? dynamic_cast<DesktopAdNetwork*>(hub->Clients().ads.get()) : nullptr;
}

}  // namespace vyr::test
