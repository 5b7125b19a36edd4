#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "framework/EventInterfaces.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/scene/Scene.h"
#include "progression/CurrencyType.h"
#include "progression/PopupScreenCollection.h"
#include "support/LogCapture.h"

namespace vyr {
class CurrencyGroup;
class PlayerSecret;
class PopupClaimReward;
class PopupDailyReward;
class PopupScreenHome;
class ScreenInGame;
class TopCurrencyBar;
class UIGroup;
}  // namespace vyr

namespace vyr::test {

/// Counts the events raised on the bus.
class SaveProbe : public Component, public IController, public IEventListener {
public:
    std::vector<std::string> events;
    void LocateController() override {}
    bool IsActive() override { return Owner().ActiveInHierarchy(); }
    void OnEventRaise(std::string_view gameEvent, EventParam) override {
        events.emplace_back(gameEvent);
    }
    int Count(std::string_view name) const;
};

/// The interface of the game around the progression layer, built as the game scene builds it
/// (UI canvas, in-game screen, home page, collection page and bottom bar, then the currency
/// bar, the reward popup, the daily reward calendar and the in-game hammer counter), over a bus
/// with an event probe and a main camera, with the real configuration. The play field is registered
/// but asleep, so only the screen stack sets its front screen. Run frame by frame by the headless
/// runner.
class ProgressionTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    void Frames(int n) { runner->RunFrames(n); }
    void Seconds(float seconds) { runner->RunFrames(int(seconds / FRAME + 0.5f)); }

    /// The counter text of the bar's group of that currency.
    std::string BarText(CurrencyType type) const;
    std::string InGameText() const;
    static std::string TextOf(const CurrencyGroup& group);
    /// The stored count as text.
    static std::string Stored(CurrencyType type);
    /// Every counter (the bar's three and the in-game one) reads the stored count.
    void ExpectCountersMatchStore() const;
    /// Runs frames until no fly-in is running (at most `seconds`).
    void Settle(float seconds = 5.0f);

    LogCapture log;
    std::shared_ptr<GameConfig> config;
    PlayerSecret* player = nullptr;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<HeadlessRunner> runner;
    SaveProbe* probe = nullptr;
    SceneObject* canvas = nullptr;
    UIGroup* ui = nullptr;
    ScreenInGame* inGame = nullptr;
    PopupScreenHome* home = nullptr;
    PopupScreenCollection* collection = nullptr;
    TopCurrencyBar* bar = nullptr;
    PopupClaimReward* popup = nullptr;
    PopupDailyReward* calendar = nullptr;
    CurrencyGroup* inGameCounter = nullptr;
};

}  // namespace vyr::test
