/*
 * Brings the player record into the registry at the awake step and carries it back to the
 * encrypted service on each save. Save requests only set a flag and start a routine that writes at
 * the end of the frame, while pause and quit save at once. Both paths meet in `SaveData`, which
 * stages the record and the auto-saved objects before the hub commits.
 */
#include "persistence/DataController.h"

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "persistence/PlayerDataStorage.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"

namespace vyr {

IDataServices* DataController::Hub() const {
    IDataServices* hub = IDataServices::Current();
    if (!hub)
        Log::Error("DataController found no services hub: the scene has no ServicesController");
    return hub;
}

void DataController::LocateController() {
    Controllers::Add(this);
}

bool DataController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void DataController::BehaviourAwake() {
    if (m_GameConfig) {
        Pool::Set(m_GameConfig);
    } else {
        Log::Error("DataController has no GameConfig to register");
    }
    m_GameData = Pool::Get<::vyr::Game>();
    LoadPlayerData();
}

void DataController::LoadPlayerData() {
    IDataServices* hub = Hub();
    PlayerSecret* registered = Pool::Get<PlayerSecret>();
    PlayerSecret fallback = registered ? *registered : PlayerSecret{};
    // A separate copy of the registered defaults is used when there is no hub, so the game still
    // gets a record.
    auto record = std::make_shared<PlayerSecret>(
        hub ? PlayerDataStorage::Load(hub->DataSecure(), fallback).record : fallback);
    Pool::Set(record);
    m_PlayerSecret = record.get();
    // Changed in memory only; the new count reaches the store with the next save.
    m_PlayerSecret->session += 1;
    m_PlayerSecret->AfterInit();
    m_PlayerSecret->lastVersion = Application::Version();
    Log::Info("Application.version " + Application::Version());
}

void DataController::BehaviourStart() {
    EventController::RaiseEvent(EventList::NONE, EventParam{});
}

void DataController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::SAVE_DATA) {
        m_IsNeedSaveData = true;
        // One routine per frame however many requests arrive; it ends with the frame.
        if (!RoutineScheduler::IsRunning(m_SaveRoutine)) {
            m_SaveRoutine = StartRoutine(SaveAtEndOfFrame());
        }
    } else if (gameEvent == EventList::GamePlay::APPLY_AB_TEST) {
        m_GameData = Pool::Get<::vyr::Game>();
    }
}

Routine DataController::SaveAtEndOfFrame() {
    co_await WaitEndOfFrame{};
    // A pause or quit save earlier in the frame has already cleared the flag, and then nothing is
    // written twice.
    if (m_IsNeedSaveData) SaveData();
}

void DataController::BehaviourPauseApp(bool isPause) {
    if (!isPause) return;
    // Listeners must run before the write, since what they copy into the record now is part of
    // this save.
    onBeforeAppSave.Invoke();
    SaveData();
}

void DataController::BehaviourQuitApp() {
    onBeforeAppSave.Invoke();
    SaveData();
}

void DataController::SaveData() {
    // Cleared before the early returns, so a request is used up even when nothing gets written.
    m_IsNeedSaveData = false;
    if (m_GameData && m_GameData->isDebugReset) return;
    IDataServices* hub = Hub();
    if (!hub || !m_PlayerSecret) return;
    // The registry holds the live record; a Part that replaced it is saved as it stands.
    PlayerSecret* live = Pool::Get<PlayerSecret>();
    if (live) m_PlayerSecret = live;
    m_PlayerSecret->SaveLastPlayTime();
    PlayerDataStorage::Write(hub->DataSecure(), *m_PlayerSecret);
    // Has to come before the hub's save, or these objects would miss the commit.
    for (const auto& [key, save] : m_DictAutoSave) save(hub->DataSecure(), key);
    hub->SaveData();
    ++m_SaveCount;
}

void DataController::ResetPlayerData() {
    // Set before the wipe: a save on the way out would otherwise write the record in memory back.
    // `SaveData` reads the flag through `m_GameData`, so that must be this same `Game` object.
    Pool::Get<::vyr::Game>()->isDebugReset = true;
    if (IDataServices* hub = Hub()) PlayerDataStorage::ResetAll(hub->DataSecure());
    Application::Quit();
}

void DataController::ResetPlayerDataKeepingAbTest() {
    // As in the full reset, the flag must be up before the store is changed.
    Pool::Get<::vyr::Game>()->isDebugReset = true;
    if (IDataServices* hub = Hub()) PlayerDataStorage::ResetKeepingAbTest(hub->DataSecure());
    Application::Quit();
}

}  // namespace vyr
