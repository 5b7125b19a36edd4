/*
 * Declares a score service that holds no scores itself, just references to a local store and a
 * leaderboard. Asking for a best score can write to the store, so those getters change state. The
 * setters store locally and send nothing; reaching the server takes a separate Submit call.
 */
#pragma once

#include "persistence/IDataService.h"
#include "services/ILeaderBoardService.h"
#include "services/IScoreService.h"

namespace vyr {

/// The best-score service over the secure store (local bests under the board id) and the
/// leaderboard (the server's). Both must outlive it. Main thread only.
class ScoreModule final : public IScoreService {
public:
    ScoreModule(IDataService& dataService, ILeaderBoardService& leaderBoardService)
        : m_Data(dataService), m_LeaderBoard(leaderBoardService) {}

    int GetBestHighScore(std::string_view leaderBoardID) override;
    // isServerScore is an output: true when the server's score won and was copied into the store.
    int GetBestHighScore(std::string_view leaderBoardID, bool& isServerScore) override;
    int GetBestLowScore(std::string_view leaderBoardID) override;
    int GetBestLowScore(std::string_view leaderBoardID, bool& isServerScore) override;
    bool SetNewBestHighScore(int score, std::string_view leaderBoardID) override;
    bool SetNewBestLowScore(int score, std::string_view leaderBoardID) override;
    // True means the score was passed to the leaderboard, not that it was accepted; false means a
    // set callback has already received false.
    bool SubmitBestHighScore(std::string_view leaderBoardID, Callback callback) override;
    bool SubmitBestLowScore(std::string_view leaderBoardID, Callback callback) override;
    bool SubmitBestHighScore2(std::string_view boardId, std::string_view boardId2,
                              Callback callback) override;
    int GetLocalScore(std::string_view leaderBoardID) override;
    int GetServerScore(std::string_view leaderBoardID, int defaultValue) override;

private:
    IDataService& m_Data;
    ILeaderBoardService& m_LeaderBoard;
};

}  // namespace vyr
