/*
 * Runs a leaderboard on the device, where the player's trophies are ranked against generated
 * rivals. On waking it loads leaderDataSave, repairs it and lets the top three grow on a new day;
 * after a game, ShowLeaderBoardPanelEndGame adds the trophies and compares rank and position
 * before and after. The methods share leaderDataSave, whose two rival lists are kept sorted by
 * trophies, lowest first, so code that changes a rival's trophies must sort again. SaveState
 * stores the whole record after each change made during play.
 */
#include "progression/leaderboard/FakeLeaderboardController.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "framework/RandomPro.h"
#include "persistence/IDataServices.h"
#include "platform/app/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "progression/leaderboard/NameInputValidator.h"
#include "progression/leaderboard/PopupFakeLeaderboardEndgame.h"

namespace vyr::fakeleaderboard {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

bool DebugReset() {
    const vyr::Game* game = Pool::Has<vyr::Game>() ? Pool::Get<vyr::Game>() : nullptr;
    return game && game->isDebugReset;
}

// Counts from 1: for 1 February the difference is 31 days, which gives 32. Date() drops the time
// of day first.
int DayOfYear(DateTime date) {
    return int(date.Date().DayNumber() - DateTime::FromParts(date.Year(), 1, 1).DayNumber()) + 1;
}

}  // namespace

FakeLeaderboardController* Leaderboard() {
    return Controllers::Get<FakeLeaderboardController>();
}

void FakeLeaderboardController::LocateController() {
    Controllers::Add(this);
}

// The order matters: the new-day step reads lastTime and top3, which the first call loads and
// repairs.
void FakeLeaderboardController::BehaviourAwake() {
    InitDataOnStartApp();
    InitDataOnNewDay();
}

// Commits at once through SaveData, where SaveState leaves the commit to the end of a frame, which
// a pausing app may not reach. Resuming writes nothing.
void FakeLeaderboardController::BehaviourPauseApp(bool isPause) {
    if (!isPause || DebugReset()) return;
    IDataServices* hub = IDataServices::Current();
    if (!hub) return;
    hub->DataSecure().SetObject(FAKE_LB_DATA_SAVE, leaderDataSave);
    hub->SaveData();
}

void FakeLeaderboardController::SaveState() {
    IDataServices* hub = IDataServices::Current();
    if (!hub || DebugReset()) return;
    hub->DataSecure().SetObject(FAKE_LB_DATA_SAVE, leaderDataSave);
    // The data controller commits at the end of the frame, with the player record.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// The record is cleared first, so a missing service, an absent text or a failed parse all leave a
// blank one for RepairState to fill.
void FakeLeaderboardController::ReadStoredState() {
    leaderDataSave = {};
    IDataServices* hub = IDataServices::Current();
    if (!hub) return;
    const std::string text = hub->DataSecure().GetString(FAKE_LB_DATA_SAVE, "");
    if (text.empty()) return;
    if (auto stored = hub->Json().FromJson<FakeLeaderboardDataSave>(text)) {
        leaderDataSave = std::move(*stored);
    } else {
        Log::Warning("FakeLeaderboard: the stored board does not read; it is built anew");
    }
}

void FakeLeaderboardController::InitDataOnStartApp() {
    // Points into the pooled GameConfig without owning it; null when there is none, and the
    // methods that use it test for that.
    dataConfig = Pool::Has<GameConfig>() ? &Config()->fakeLeaderboardDataConfig : nullptr;
    ReadStoredState();
    RepairState();
}

// Serves a first start and a stored record alike, since both only have their gaps filled. Without
// dataConfig just the player's own entry is repaired and the rival lists stay as they were read.
void FakeLeaderboardController::RepairState() {
    FakeLeaderboardDataSave& s = leaderDataSave;
    if (!s.userData) s.userData = FakeLeaderboardUserData{0, DEFAULT_NAME, 0, 0};
    s.userData->nationalID = GetCurrentCountryID();
    s.userData->trophy = std::max(0, s.userData->trophy);
    s.gamesFinished = std::max(0, s.gamesFinished);
    if (s.userData->name != DEFAULT_NAME && !NameInputValidator::IsValidName(s.userData->name)) {
        Log::Warning("FakeLeaderboard: the stored name is not a valid name; it is reset");
        s.userData->name = DEFAULT_NAME;
    }
    if (!dataConfig) return;
    if (!s.top3 || s.top3->size() != SEEDS.size()) {
        s.top3.emplace();
        for (const SeedPlayer& seed : SEEDS) {
            const NationalData* nation = dataConfig->GeneratorNewNational();
            s.top3->push_back({0, seed.name, nation ? nation->index : 0, seed.trophies});
        }
    }
    const std::size_t limit = std::size_t(dataConfig->PopulationSize()) * MAX_POPULATION_FACTOR;
    if (s.otherPlayers && s.otherPlayers->size() > limit) {
        Log::Warning("FakeLeaderboard: the stored population is too large; it is built anew");
        s.otherPlayers.reset();
    }
    if (!s.otherPlayers) {
        s.otherPlayers.emplace();
        for (int32_t trophy : dataConfig->GeneratorTrophiesList()) {
            s.otherPlayers->push_back({0, "", 0, trophy});
        }
    }
    // Names and countries of these rivals are drawn anew at each start, even for a stored list;
    // only their trophies carry over.
    for (FakeLeaderboardUserData& other : *s.otherPlayers) {
        other.name = dataConfig->GeneratorNewName();
        const NationalData* nation = dataConfig->GeneratorNewNational();
        other.nationalID = nation ? nation->index : 0;
        other.trophy = std::max(0, other.trophy);
    }
    // The ranking reads both lists lowest first; an edited store must not break it.
    auto byTrophy = [](const FakeLeaderboardUserData& a, const FakeLeaderboardUserData& b) {
        return a.trophy < b.trophy;
    };
    std::stable_sort(s.otherPlayers->begin(), s.otherPlayers->end(), byTrophy);
    std::stable_sort(s.top3->begin(), s.top3->end(), byTrophy);
}

void FakeLeaderboardController::InitDataOnNewDay() {
    const DateTime now = DateTime::Now();
    const DateTime last(leaderDataSave.lastTime);
    // The year test keeps out a time that was never stored. Going from day 40 to day 43 of one
    // year brings a single growth, not three.
    const bool newDay =
        last.Year() > 1 && now.Year() == last.Year() && DayOfYear(now) > DayOfYear(last);
    leaderDataSave.lastTime = now.Ticks();
    if (newDay && leaderDataSave.top3) {
        Log::Info("Update top3 score");
        RandomPro random;
        for (const SeedPlayer& seed : SEEDS) {
            // Matched by name, because sorting by trophies means an entry's place no longer tells
            // which seed it came from.
            for (FakeLeaderboardUserData& entry : *leaderDataSave.top3) {
                if (entry.name == seed.name) {
                    entry.trophy += random.RangeFromTo(seed.growMin, seed.growMax);
                }
            }
        }
        std::stable_sort(leaderDataSave.top3->begin(), leaderDataSave.top3->end(),
                         [](const auto& a, const auto& b) { return a.trophy < b.trophy; });
    }
    // Saved on an ordinary start too, so that the new lastTime is kept.
    SaveState();
}

int FakeLeaderboardController::AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode) {
    if (!isInDailyMode) ++leaderDataSave.gamesFinished;
    const int level = LevelPlayed();
    Log::Info(std::to_string(level) + " is bonus " + Bool(isBonusLevel) + " blind Mode " +
              Bool(isBlindMode) + "_daily mode:" + Bool(isInDailyMode));
    int earned = 0;
    // The listed levels come first, so a blind game on level 7 earns 2, while on level 8 it earns
    // 3, bonus or not. Level 5 earns 2 as a bonus level and otherwise 1. Levels 1 and 2 and daily
    // games earn 0.
    if (level >= 3 && !isInDailyMode) {
        if (level == 3 || level == 4 || level == 6 || level == 7) {
            earned = 2;
        } else if (isBlindMode) {
            earned = 3;
        } else {
            earned = isBonusLevel ? 2 : 1;
        }
    }
    if (!leaderDataSave.userData)
        leaderDataSave.userData = FakeLeaderboardUserData{0, DEFAULT_NAME, 0, 0};
    leaderDataSave.userData->trophy += earned;
    SaveState();
    return earned;
}

LeaderboardRankData FakeLeaderboardController::UserRank() const {
    return TrophyToRank(leaderDataSave.userData ? leaderDataSave.userData->trophy : 0);
}

int FakeLeaderboardController::UserPosition() const {
    return leaderDataSave.IndexOfPlayer();
}

// Without a configuration a default-constructed one answers, so callers get a rank either way.
LeaderboardRankData FakeLeaderboardController::TrophyToRank(int trophy) const {
    return dataConfig ? dataConfig->TrophyToRank(trophy)
                      : FakeLeaderboardDataConfig{}.TrophyToRank(trophy);
}

const NationalData* FakeLeaderboardController::NationalByID(int id) const {
    return dataConfig ? dataConfig->NationalByID(id) : nullptr;
}

// RepairState applies the same name check at start, so a name accepted here is not reset there. A
// refused name leaves the old one in place.
bool FakeLeaderboardController::UpdateUsername(const std::string& userName) {
    if (!NameInputValidator::IsValidName(userName)) {
        Log::Warning("FakeLeaderboard: a name must be 4 to 12 letters or digits; it is not stored");
        return false;
    }
    if (!leaderDataSave.userData)
        leaderDataSave.userData = FakeLeaderboardUserData{0, DEFAULT_NAME, 0, 0};
    leaderDataSave.userData->name = userName;
    SaveState();
    return true;
}

int FakeLeaderboardController::GetCurrentCountryID() {
    const std::string language = Application::SystemLanguage();
    if (language == "ar") return 1;
    if (language == "pt") return 2;
    if (language == "es") return 3;
    if (language == "ja") return 4;
    if (language == "zh") return 5;
    if (language == "ko") return 6;
    if (language == "vi") return 7;
    return 0;
}

// From 17 on, every fifth level counts: 17, 22, 27 and so on.
bool FakeLeaderboardController::IsPromotionCheckLevel(int level) {
    return level == 7 || level == 11 || (level >= 17 && (level - 17) % 5 == 0);
}

void FakeLeaderboardController::ShowLeaderBoardPanelEndGame(PopupFakeLeaderboardEndgame* panel,
                                                            bool isBonusLevel, bool isBlindMode,
                                                            bool isDailyMode) {
    // Rank and position must be read before AddTrophy, which changes them. Trophies are added even
    // without a panel, and each call adds them again, so call this once per finished game.
    const FakeLeaderboardRankType rankBefore = UserRank().rankName;
    const int positionBefore = UserPosition();
    const int earned = AddTrophy(isBonusLevel, isBlindMode, isDailyMode);
    const FakeLeaderboardRankType rankAfter = UserRank().rankName;
    const int positionAfter = UserPosition();
    if (!panel) return;
    if (earned == 0) {
        panel->HidePanel();
        return;
    }
    // A changed rank counts as a promotion without comparing the two, since trophies have only
    // gone up here. With the rank unchanged, a new position is shown as a climb only on a check
    // level; otherwise, and for an unranked player, the panel shows just the trophies won.
    bool isPromote = true;
    if (rankAfter == rankBefore || rankAfter == FakeLeaderboardRankType::Unrank) {
        if (positionAfter == positionBefore || rankAfter == FakeLeaderboardRankType::Unrank ||
            !IsPromotionCheckLevel(LevelPlayed())) {
            panel->ShowWinTrophy(earned);
            return;
        }
        isPromote = false;
    }
    panel->ShowRankup(isPromote, true);
}

}  // namespace vyr::fakeleaderboard
