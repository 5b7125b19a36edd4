#pragma once

#include <map>
#include <memory>
#include <string>

#include "services/ILeaderBoardService.h"

namespace vyr {

/// The leaderboard substitute: scores kept in memory per board id for the run; submits
/// succeed at once; table scores read as their default; showing does nothing.
class LeaderBoardMock final : public ILeaderBoardService {
public:
    void ConnectService(Callback callback) override {
        if (callback) callback(true);
    }
    /// The stored score, else `defaultValue`.
    int GetPlayerScore(std::string_view leaderBoardID, int defaultValue) override;
    void RequestPlayerScore(std::string_view, ScoreCallback) override {}
    void RequestPlayerScore(std::string_view, std::string_view, Callback) override {}
    void RequestPlayerScoreEvent(std::string_view, std::string_view, ScoreCallback) override {}
    /// Stores the value (replacing) and calls back true.
    void SubmitPlayerScore(std::string_view leaderBoardID, int value, Callback callback) override;
    /// The table score is not kept: calls back true.
    void SubmitPlayerScore(std::string_view, std::string_view, int, Callback callback) override {
        if (callback) callback(true);
    }
    /// Stores both and calls back true once.
    void SubmitPlayerScore(std::string_view boardId1, int value1, std::string_view boardId2,
                           int value2, Callback callback) override;
    void ShowLeaderBoard() override {}
    void ShowLeaderBoard(std::string_view, int) override {}
    void ShowLeaderBoard(std::string_view, int, std::string_view) override {}
    void ShowLeaderBoard(std::string_view, std::string_view, int) override {}
    std::string GetLastResult() const override { return {}; }
    void ShowLeaderBoardCache(std::string_view, std::string_view, bool, bool, int) override {}
    void ShowLeaderBoardCache(std::string_view, bool, bool, int) override {}
    void SetIsCache(bool) override {}

private:
    std::map<std::string, int, std::less<>>& Scores();
    std::unique_ptr<std::map<std::string, int, std::less<>>> m_Scores;
};

}  // namespace vyr
