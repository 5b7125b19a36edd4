#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "framework/EventInterfaces.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "framework/Signal.h"
#include "framework/_BaseBehaviour.h"
#include "persistence/IDataServices.h"
#include "persistence/PlayerSecret.h"
#include "platform/routine/RoutineScheduler.h"

namespace vyr {

/// Loads the player record once at the awake step and writes it back when something raises
/// "SAVE_DATA" (once, at the end of that frame, however many requests came), when the
/// application pauses and when it quits. Every write ends with the services hub's save, which
/// commits the preference store in one transaction, so an interrupted save leaves the previous
/// record intact. Nothing is written while `Game::isDebugReset` is set. Sits on the event bus
/// before every controller that reads the player record at its awake step.
class DataController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp {
public:
    static constexpr std::string_view PLAYER_DATA_KEY = "PlayerData";

    /// `gameConfig`: the configuration root this controller hands to the registry (scene
    /// setting, normally from `LoadGameConfig`).
    explicit DataController(std::shared_ptr<GameConfig> gameConfig = nullptr)
        : m_GameConfig(std::move(gameConfig)) {}
    /// Takes effect at the next awake step only.
    void SetGameConfig(std::shared_ptr<GameConfig> gameConfig) {
        m_GameConfig = std::move(gameConfig);
    }

    void LocateController() override;
    bool IsActive() override;
    /// Registers the configuration, reads `Game` and loads the player record.
    void BehaviourAwake() override;
    /// Raises "NONE".
    void BehaviourStart() override;
    /// "SAVE_DATA" asks for a save at the end of the frame; "GamePlay.APPLY_AB_TEST" re-reads
    /// `Game` from the registry.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

    /// Writes the player record (and the auto-saved objects) and the hub's records, then
    /// commits. Not while `Game::isDebugReset` is set.
    void SaveData();
    /// A save is due at the end of this frame.
    bool IsNeedSaveData() const { return m_IsNeedSaveData; }
    /// Number of saves that wrote (for support and tests).
    int SaveCount() const { return m_SaveCount; }
    /// Run right before the pause and quit saves, whatever the listener order on the bus:
    /// state that is copied into the record only now and then (the board snapshot) is brought
    /// up to date there, so the record a paused and then killed process leaves is current.
    Signal<> onBeforeAppSave;

    /// Saves `*object` under the key with every save. The object is shared with the caller.
    template <class T>
    void SetAutoSaveObject(std::string saveDataKey, std::shared_ptr<T> object) {
        m_DictAutoSave[std::move(saveDataKey)] = [object](IDataService& secure,
                                                          const std::string& key) {
            if (object) secure.SetObject(key, *object);
        };
    }
    /// A record of type T from the encrypted store, with the registered T as the default.
    template <class T>
    T LoadData(std::string_view saveDataKey) {
        IDataServices* hub = Hub();
        T* registered = Pool::Get<T>();
        T fallback = registered ? *registered : T{};
        return hub ? hub->DataSecure().GetObject<T>(saveDataKey, fallback) : fallback;
    }

    /// Developer command "RESET Player Data!!!!!": stops all saving, deletes every key of the
    /// preference store, commits and quits.
    void ResetPlayerData();
    /// Developer command "RESET Player Data but same AB test": stops all saving, empties the
    /// stored record (A/B assignments stay), commits and quits.
    void ResetPlayerDataKeepingAbTest();

private:
    IDataServices* Hub() const;
    void LoadPlayerData();
    Routine SaveAtEndOfFrame();

    std::shared_ptr<GameConfig> m_GameConfig;
    ::vyr::Game* m_GameData = nullptr;
    PlayerSecret* m_PlayerSecret = nullptr;
    bool m_IsNeedSaveData = false;
    std::map<std::string, std::function<void(IDataService&, const std::string&)>> m_DictAutoSave;
    RoutineId m_SaveRoutine = 0;
    int m_SaveCount = 0;
};

}  // namespace vyr
