/*
 * Sets out how scores are requested, submitted and shown, by one board, by two boards or by a
 * named score table. Some answers are returned directly, while others come through a callback that
 * carries a flag, with or without a score. The overloads differ mainly in the order of their
 * arguments, so check that order at each call.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vyr {

/// A score leaderboard service (not connected in this game: only its substitute is bound).
/// Board ids and table names are the service's texts; views are its display modes.
class ILeaderBoardService {
public:
    using Callback = std::function<void(bool)>;
    using ScoreCallback = std::function<void(bool, int)>;

    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~ILeaderBoardService() = default;

    virtual void ConnectService(Callback callback) = 0;
    // Answers by return value, so it has no flag to tell a stored score from `defaultValue` when
    // the two are equal.
    virtual int GetPlayerScore(std::string_view leaderBoardID, int defaultValue) = 0;
    virtual void RequestPlayerScore(std::string_view boardId, ScoreCallback callback) = 0;
    // This callback carries only a flag, so neither board's score arrives through it.
    virtual void RequestPlayerScore(std::string_view boardId1, std::string_view boardId2,
                                    Callback callback) = 0;
    virtual void RequestPlayerScoreEvent(std::string_view tableScoreName, std::string_view boardId,
                                         ScoreCallback callback) = 0;
    virtual void SubmitPlayerScore(std::string_view leaderBoardID, int value,
                                   Callback callback) = 0;
    // Both texts come before the value here, while the two-board form below alternates id and
    // value.
    virtual void SubmitPlayerScore(std::string_view tableScoreName, std::string_view leaderBoardID,
                                   int value, Callback callback) = 0;
    virtual void SubmitPlayerScore(std::string_view boardId1, int value1, std::string_view boardId2,
                                   int value2, Callback callback) = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void ShowLeaderBoard(std::string_view boardId, int view) = 0;
    virtual void ShowLeaderBoard(std::string_view boardId, int view,
                                 std::string_view tableScoreName) = 0;
    // Two texts followed by the view mean two boards; with the view between them, as above, the
    // second text is a table name.
    virtual void ShowLeaderBoard(std::string_view boardId1, std::string_view boardId2,
                                 int view) = 0;
    virtual std::string GetLastResult() const = 0;
    virtual void ShowLeaderBoardCache(std::string_view boardId1, std::string_view boardId2,
                                      bool cacheTop, bool cacheRank, int view) = 0;
    virtual void ShowLeaderBoardCache(std::string_view boardId, bool cacheTop, bool cacheRank,
                                      int view) = 0;
    virtual void SetIsCache(bool isCache) = 0;
};

}  // namespace vyr
