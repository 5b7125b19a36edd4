#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventInterfaces.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "persistence/EncryptionSettings.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/DateTime.h"
#include "platform/core/EngineState.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/TextFiles.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/ServicesConfigLoader.h"
#include "services/ServicesController.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace vyr::test {

/// One event as a listener on the bus saw it.
struct SeenEvent {
    std::string name;
    bool fromHub = false;
    int64_t frame = 0;
};

/// A controller on the bus that records every event it receives.
class EventProbe : public Component, public IController, public IEventListener {
public:
    void LocateController() override { Controllers::Add(this); }
    bool IsActive() override { return IsActiveAndEnabled(); }
    void OnEventRaise(std::string_view gameEvent, EventParam param) override {
        const auto* sender = EventParam::As<ServicesController*>(param.sender);
        seen.push_back({std::string(gameEvent), sender && *sender == hub, Time::FrameCount()});
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const SeenEvent& event : seen) count += event.name == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> Names(std::string_view prefix = "Service.") const {
        std::vector<std::string> names;
        for (const SeenEvent& event : seen) {
            if (event.name.rfind(prefix, 0) == 0 &&
                event.name != EventList::Service::COUNT_ONE_SEC &&
                event.name != EventList::Service::UPDATE_TIME_SERVER) {
                names.push_back(event.name);
            }
        }
        return names;
    }

    ServicesController* hub = nullptr;
    std::vector<SeenEvent> seen;
};

/// A real scene with the event bus, the services hub and a probe under it, run by the headless
/// runner. `configure` runs on the hub before the bus wakes (the scene's `Setup` call).
class HubScene {
public:
    explicit HubScene(const std::function<void(ServicesController&)>& configure = {}) {
        scene.Instantiate({"EventController", [&](SceneObject& bus) {
                               bus.AddComponent<EventController>();
                               hub = scene.CreateObject("ServicesController", &bus)
                                         ->AddComponent<ServicesController>();
                               probe =
                                   scene.CreateObject("Probe", &bus)->AddComponent<EventProbe>();
                               probe->hub = hub;
                               if (configure) configure(*hub);
                           }});
        runner = std::make_unique<HeadlessRunner>(scene, HeadlessRunner::Options{});
    }
    ~HubScene() {
        MainThreadDispatcher::Clear();
        RoutineScheduler::Clear();
    }
    void Frames(int64_t frames) { runner->RunFrames(frames); }

    Scene scene;
    ServicesController* hub = nullptr;
    EventProbe* probe = nullptr;
    std::unique_ptr<HeadlessRunner> runner;
};

/// The repository's services configuration with the development settings applied.
inline ServicesStartup RepositoryStartup() {
    const auto root = std::filesystem::path(VYR_SOURCE_DIR) / "assets";
    ServicesStartup startup = ServicesStartup::Load(root / "config", root / "settings.dev.json");
    EXPECT_TRUE(startup) << startup.error;
    return startup;
}

/// The parameters of a record as name -> value.
inline nlohmann::json ParamsOf(const nlohmann::json& record) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : record["parameters"]) params[p["name"].get<std::string>()] = p["value"];
    return params;
}

/// A hub test on a fresh engine: headless, a captured log, a pinned clock, the encryption
/// configured and the preference store opened in a temp data folder (so the desktop clients
/// write their records there).
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { EngineState::Reset(); }
    /// A new run of the game on the same data folder: the engine reset, this test's facts set
    /// again and the store file reopened.
    void Restart() {
        EngineState::Reset();
        Application::SetHeadless(true);
        Application::SetPersistentDataPath(folder.Path());
        DateTime::SetNowSource([this] { return now; });
        EncryptionSettings settings;
        settings.keyNamePassword = "00112233445566778899aabbccddeeff";
        settings.cipherPassword = "ffeeddccbbaa99887766554433221100";
        settings.derivationSalt = *EncryptionSettings::ParseSalt("0123456789abcdef");
        SecurityPlayerPrefs::Configure(settings);
        PlayerPrefs::OpenFolder(folder.Path());
    }
    std::filesystem::path RecordFile() const { return folder / SdkClients::RECORD_FILE; }
    /// Records of the record file with that sink and kind.
    std::vector<nlohmann::json> Records(const std::string& sink, const std::string& kind) const {
        std::vector<nlohmann::json> found;
        for (auto& record : ReadJsonLines(RecordFile())) {
            if (record["sink"] == sink && record["kind"] == kind) found.push_back(record);
        }
        return found;
    }
    /// Records of `sink` of kind "event"/"app_event" named `name`.
    std::vector<nlohmann::json> Events(const std::string& sink, const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (auto& record : ReadJsonLines(RecordFile())) {
            if (record["sink"] != sink) continue;
            if (record["kind"] != "event" && record["kind"] != "app_event") continue;
            if (record.contains("name") && record["name"] == name) found.push_back(record);
        }
        return found;
    }
    /// The hub configured with the repository's configuration and development settings.
    static std::function<void(ServicesController&)> WithRepositorySetup(
        std::function<void(ServicesStartup&)> change = {}) {
        return [change](ServicesController& hub) {
            ServicesStartup startup = RepositoryStartup();
            if (change) change(startup);
            hub.Setup(startup.config, startup.settings);
        };
    }

    LogCapture log;
    DateTime now = DateTime::FromParts(2024, 5, 1, 10, 0, 0);
    TempFolder folder;
};

}  // namespace vyr::test
