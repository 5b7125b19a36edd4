#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/FakeLeaderboardDataConfig.h"
#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "progression/leaderboard/FakeLeaderboardDataSave.h"

namespace vyr::fakeleaderboard {

class PopupFakeLeaderboardEndgame;

/// A seed player: fixed name, starting trophies and daily growth (both ends included).
struct SeedPlayer {
    const char* name;
    int32_t trophies;
    int32_t growMin;
    int32_t growMax;
};

/// The simulated leaderboard: the player's trophies ranked against generated players made and
/// kept on the device. Loaded and aged at the bus's awake step (a stored state that does not
/// read is rebuilt, with a log line); saved, encrypted, after every change that must last
/// (trophies, name, the seeds' daily growth) and on pause. Registered in `Controllers`; always
/// active. Main thread only.
class FakeLeaderboardController : public _BaseBehaviour,
                                  public IController,
                                  public IEventAwake,
                                  public IEventPauseApp {
public:
    static constexpr std::string_view FAKE_LB_DATA_SAVE =
        "FakeLeaderboardController.FAKE_LB_DATA_SAVE";
    /// The three seeds, lowest first; the one with the most trophies grows fastest.
    static constexpr std::array<SeedPlayer, 3> SEEDS{
        {{"Juicebox", 22678, 2, 4}, {"MelonLord", 22969, 4, 6}, {"PeachPilot", 23571, 5, 10}}};
    /// The name of a player who has not chosen one.
    static constexpr const char* DEFAULT_NAME = "You";
    /// A stored population larger than this many times the configured one is rebuilt.
    static constexpr int MAX_POPULATION_FACTOR = 2;

    FakeLeaderboardDataSave leaderDataSave;
    const FakeLeaderboardDataConfig* dataConfig = nullptr;

    void LocateController() override;
    bool IsActive() override { return true; }
    /// `InitDataOnStartApp`, then `InitDataOnNewDay`.
    void BehaviourAwake() override;
    /// On pause (not resume), unless the developer reset is under way: the state is written
    /// and the stores commit.
    void BehaviourPauseApp(bool isPause) override;

    /// Reads the stored state and repairs what is missing or broken (player, seeds,
    /// population); names and flags of the population are made anew.
    void InitDataOnStartApp();
    /// On the first opening of a later day of the same year the seeds grow once.
    void InitDataOnNewDay();

    /// Trophies for a finished game: none in daily mode; otherwise the game counts as the
    /// next level played, and levels below 3 earn none, levels 3, 4, 6 and 7 earn 2, other
    /// levels 3 in blind mode, 2 for a bonus level, else 1. Saved at once.
    int AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode);
    LeaderboardRankData UserRank() const;
    /// The player's position (1 = top), -1 when the state is incomplete.
    int UserPosition() const;
    LeaderboardRankData TrophyToRank(int trophy) const;
    const NationalData* NationalByID(int id) const;
    /// Stores a valid name (letters and digits, 4 to 12) and saves; anything else is refused
    /// and logged. Returns whether it was stored.
    bool UpdateUsername(const std::string& userName);
    /// The level the trophy rules read: the number of normal games finished.
    int LevelPlayed() const { return leaderDataSave.gamesFinished; }
    /// Flag id from the device's language.
    static int GetCurrentCountryID();
    /// Awards the trophies of a finished game and shows what they did on `panel`: nothing
    /// (none earned), the trophies won, or the climb through the board.
    void ShowLeaderBoardPanelEndGame(PopupFakeLeaderboardEndgame* panel, bool isBonusLevel,
                                     bool isBlindMode, bool isDailyMode);

    /// Writes the state to the encrypted store and asks for a save (nothing while the
    /// developer reset is under way).
    void SaveState();

private:
    void ReadStoredState();
    void RepairState();
    static bool IsPromotionCheckLevel(int level);
};

/// The registered controller, or null.
FakeLeaderboardController* Leaderboard();

}  // namespace vyr::fakeleaderboard
