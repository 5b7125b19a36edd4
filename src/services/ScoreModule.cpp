/*
 * Reconciles best scores between local storage and a leaderboard. The GetBest methods compare the
 * two sides and may overwrite the local value with a better server score, and the SetNewBest
 * methods build on them before storing. The Submit methods send local scores up when the server is
 * behind.
 */
#include "services/ScoreModule.h"

namespace vyr {

namespace {

void Answer(const IScoreService::Callback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace

int ScoreModule::GetLocalScore(std::string_view leaderBoardID) {
    return m_Data.GetInt(leaderBoardID, 0);
}

int ScoreModule::GetServerScore(std::string_view leaderBoardID, int defaultValue) {
    return m_LeaderBoard.GetPlayerScore(leaderBoardID, defaultValue);
}

int ScoreModule::GetBestHighScore(std::string_view leaderBoardID) {
    bool isServerScore = false;
    return GetBestHighScore(leaderBoardID, isServerScore);
}

int ScoreModule::GetBestHighScore(std::string_view leaderBoardID, bool& isServerScore) {
    const int local = GetLocalScore(leaderBoardID);
    const int server = GetServerScore(leaderBoardID, 0);
    // A tie counts as local: 50 on both sides leaves the flag false and writes nothing.
    isServerScore = local < server;
    if (!isServerScore) return local;
    m_Data.SetInt(leaderBoardID, server);
    return server;
}

int ScoreModule::GetBestLowScore(std::string_view leaderBoardID) {
    bool isServerScore = false;
    return GetBestLowScore(leaderBoardID, isServerScore);
}

int ScoreModule::GetBestLowScore(std::string_view leaderBoardID, bool& isServerScore) {
    const int local = GetLocalScore(leaderBoardID);
    const int server = GetServerScore(leaderBoardID, 0);
    isServerScore = !(server >= local || server <= 0);
    if (!isServerScore) return local;
    m_Data.SetInt(leaderBoardID, server);
    return server;
}

bool ScoreModule::SetNewBestHighScore(int score, std::string_view leaderBoardID) {
    // This call may first raise the local best to the server's: with local 80 and server 120, a
    // score of 100 returns false and leaves 120 stored.
    if (GetBestHighScore(leaderBoardID) >= score) return false;
    m_Data.SetInt(leaderBoardID, score);
    return true;
}

bool ScoreModule::SetNewBestLowScore(int score, std::string_view leaderBoardID) {
    if (score <= 0) return false;
    const int best = GetBestLowScore(leaderBoardID);
    // A best of 0 means nothing is recorded, so any positive score is accepted; after that it must
    // be strictly smaller.
    if (best > 0 && score >= best) return false;
    m_Data.SetInt(leaderBoardID, score);
    return true;
}

bool ScoreModule::SubmitBestHighScore(std::string_view leaderBoardID, Callback callback) {
    const int local = GetLocalScore(leaderBoardID);
    if (GetServerScore(leaderBoardID, 0) < local) {
        m_LeaderBoard.SubmitPlayerScore(leaderBoardID, local, std::move(callback));
        return true;
    }
    // The callback is still answered when nothing is sent, and before this method returns.
    Answer(callback, false);
    return false;
}

bool ScoreModule::SubmitBestHighScore2(std::string_view boardId, std::string_view boardId2,
                                       Callback callback) {
    const int local1 = GetLocalScore(boardId);
    const int local2 = GetLocalScore(boardId2);
    // One board being behind is enough to send both scores, even if the other server score is
    // already equal or higher.
    if (GetServerScore(boardId, 0) < local1 || GetServerScore(boardId2, 0) < local2) {
        m_LeaderBoard.SubmitPlayerScore(boardId, local1, boardId2, local2, std::move(callback));
        return true;
    }
    Answer(callback, false);
    return false;
}

bool ScoreModule::SubmitBestLowScore(std::string_view leaderBoardID, Callback callback) {
    const int local = GetLocalScore(leaderBoardID);
    const int server = GetServerScore(leaderBoardID, 0);
    // A local 0 means no score and is not sent. A server value of 0 or less counts as empty, so
    // any positive local score goes up; otherwise 40 beats 55 but not another 40.
    if (local > 0 && (server <= 0 || local < server)) {
        m_LeaderBoard.SubmitPlayerScore(leaderBoardID, local, std::move(callback));
        return true;
    }
    Answer(callback, false);
    return false;
}

}  // namespace vyr
