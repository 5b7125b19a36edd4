#pragma once

#include <functional>
#include <string_view>

namespace vyr {

/// Best scores per board: kept in the secure store under the board id and reconciled with the
/// leaderboard's. No part of the game calls it yet.
class IScoreService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~IScoreService() = default;

    virtual int GetBestHighScore(std::string_view leaderBoardID) = 0;
    /// `isServerScore` tells whether the leaderboard's score won (and became the local one).
    virtual int GetBestHighScore(std::string_view leaderBoardID, bool& isServerScore) = 0;
    virtual int GetBestLowScore(std::string_view leaderBoardID) = 0;
    virtual int GetBestLowScore(std::string_view leaderBoardID, bool& isServerScore) = 0;
    /// Keeps `score` when it beats the best; whether it did.
    virtual bool SetNewBestHighScore(int score, std::string_view leaderBoardID) = 0;
    /// Keeps a positive `score` below the best (or the first one); whether it did.
    virtual bool SetNewBestLowScore(int score, std::string_view leaderBoardID) = 0;
    /// Submits the local best when the leaderboard's is lower; whether it did. `callback` runs
    /// either way.
    virtual bool SubmitBestHighScore(std::string_view leaderBoardID, Callback callback) = 0;
    virtual bool SubmitBestLowScore(std::string_view leaderBoardID, Callback callback) = 0;
    virtual bool SubmitBestHighScore2(std::string_view boardId, std::string_view boardId2,
                                      Callback callback) = 0;
    virtual int GetLocalScore(std::string_view leaderBoardID) = 0;
    virtual int GetServerScore(std::string_view leaderBoardID, int defaultValue) = 0;
};

}  // namespace vyr
