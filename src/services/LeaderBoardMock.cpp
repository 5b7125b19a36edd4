/*
 * Keeps scores in a map in memory, which submissions write and `GetPlayerScore` reads back. The
 * submit callbacks run before the call returns.
 */
#include "services/LeaderBoardMock.h"

namespace vyr {

// Creates the map on first use, even when that use is a read, so callers can rely on a valid
// reference.
std::map<std::string, int, std::less<>>& LeaderBoardMock::Scores() {
    if (!m_Scores) m_Scores = std::make_unique<std::map<std::string, int, std::less<>>>();
    return *m_Scores;
}

int LeaderBoardMock::GetPlayerScore(std::string_view leaderBoardID, int defaultValue) {
    auto& scores = Scores();
    auto it = scores.find(leaderBoardID);
    return it == scores.end() ? defaultValue : it->second;
}

void LeaderBoardMock::SubmitPlayerScore(std::string_view leaderBoardID, int value,
                                        Callback callback) {
    // Overwrites without comparing: submitting 50 after 80 leaves 50.
    Scores()[std::string(leaderBoardID)] = value;
    if (callback) callback(true);
}

void LeaderBoardMock::SubmitPlayerScore(std::string_view boardId1, int value1,
                                        std::string_view boardId2, int value2, Callback callback) {
    Scores()[std::string(boardId1)] = value1;
    // Written second, so if both ids are the same, `value2` remains.
    Scores()[std::string(boardId2)] = value2;
    if (callback) callback(true);
}

}  // namespace vyr
