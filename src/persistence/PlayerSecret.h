#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/ItemShopType.h"
#include "config/TypeFruit.h"
#include "framework/IData.h"
#include "persistence/BoardSnapshot.h"
#include "persistence/PlayerLevelDataSave.h"
#include "platform/core/DateTime.h"

namespace vyr {

/// The player record: everything the game remembers between runs, stored as one JSON document
/// under "PlayerData" in the encrypted store. One live record per run, reached as `PlayerData`;
/// fields have their creation values below. Times are local-clock ticks. Main thread only.
class PlayerSecret : public IData {
public:
    int64_t lastTickPlayTime = 0;            ///< time of the save before the latest one
    int64_t startTickPlayTime = 0;           ///< time of the latest save
    std::optional<std::string> lastVersion;  ///< application version, set at every load
    int32_t session = 0;                     ///< number of loads
    bool isNoAds = false;
    int32_t gold = 0;
    int32_t ticket = 0;
    int32_t hammer = 0;
    int32_t shard = 0;
    int32_t level = 1;
    int32_t levelTracking = 1;
    int32_t levelFirstTime = 0;
    int32_t countPlayLevel = 0;
    int32_t sessionStartLevel = 0;
    int32_t bestScore = 0;
    int32_t totalScore = 0;
    bool wasShowTutorial = false;
    std::vector<TypeFruit> listTypeFruitWasShowUnlocked;
    int32_t currentLevelSurvival = 0;
    int32_t numberFreeBombHelper = 1;
    int32_t numberFreeUpdateHelper = 1;
    int32_t numberFreeClearHelper = 1;
    int32_t numberFreeRainbowHelper = 1;
    int32_t numberFreeChangeShapeHelper = 1;
    int32_t numberFreeIceBreakHelper = 1;
    int32_t numberUseClearHelper = 0;
    int32_t numberUseBombHelper = 0;
    int32_t numberUseUpgradeHelper = 0;
    int32_t numberUseShakeHelper = 0;
    int32_t numberUseRewardHelper1 = 0;
    int32_t numberUseRewardHelper2 = 0;
    int32_t numberUseRewardHelperRainbow = 0;
    PlayerLevelDataSave playerLevelDataSave;
    int32_t currentLevelProgressReward = 1;
    int32_t currentScoreProgressReward = 0;
    int32_t timesUnlockShopThemeItem = 0;
    int32_t timesUnlockShopBackGroundItem = 0;
    int32_t timesUnlockShopBackTrailItem = 0;
    int32_t themeSelected = 1;
    int32_t cacheThemeSelected = 0;
    std::vector<int32_t> listThemeUnlocked;
    int32_t currentDailyReward = 0;
    bool dailyRewardCompleted = false;
    int64_t lastTickTimeDailyRewardClaimed = 0;
    int64_t lastTickTimeDailyChallengeCompleted = 0;
    int32_t currentAlbum = 1;
    int32_t currentUnlockedAlbum = 1;
    std::map<int32_t, std::vector<int32_t>> albumUnlockedPieces;
    std::vector<int32_t> albumsDone;
    std::vector<int32_t> albumsRewardClaimed;
    // A new player hears the game; a stored choice stands.
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrateOn = true;
    int32_t backgroundSelected = 0;
    int32_t cacheBackgroundSelected = 0;
    std::vector<int32_t> listBackgroundUnlocked;
    int32_t trailSelected = 0;
    int32_t cacheTrailSelected = 0;
    std::vector<int32_t> listTrailUnlocked;
    std::map<std::string, std::string> dictUserVersion;  ///< app version -> A/B variant text

    /// `session` is 1: the first run.
    bool IsFirstTime() const { return session == 1; }
    int LevelSessionCount() const { return session - sessionStartLevel + 1; }
    /// `currentLevelSurvival` is even and at least 2.
    bool isLevelChangeShape() const {
        return currentLevelSurvival >= 2 && currentLevelSurvival % 2 == 0;
    }

    /// After every load: unlocks item 0 of each empty unlock list.
    void AfterInit();
    /// `lastTickPlayTime` = max(last, start); then `startTickPlayTime` = max(that, now).
    void SaveLastPlayTime();
    /// The date-time of `lastTickPlayTime`, or now when it is 0.
    DateTime GetLastPlayDateTime() const;
    /// Now, in ticks.
    static int64_t GetCurrentPlayTime();
    /// Replaces the saved board by a snapshot (nothing while the container changes shape).
    /// Rotations are brought into [0, 360); fruits the physics could not take are left out.
    /// Changes the record in memory only.
    void SaveCurrentLevelData(const BoardSnapshot& board);

    bool IsEnoughGold(int goldCheck) const { return gold >= goldCheck; }
    /// Adds (or, negative, spends) gold; no lower bound, callers check `IsEnoughGold`. The sum
    /// stops at the limits of the int range instead of wrapping.
    void AddGold(int goldAdd);

    /// Selects the theme when it is above 1 and unlocked; otherwise theme 1.
    void EquipTheme(int themeIndex);
    int GetSelectedTheme() const { return themeSelected; }
    /// Unlocks and selects a theme not yet unlocked; an unlocked one changes nothing.
    void UnlockTheme(int index);
    bool CheckThemeUnlocked(int index) const;
    /// Unlocks the item if needed and selects it in both cases.
    void UnlockBackground(int index);
    void UnlockTrail(int index);
    /// Selects an unlocked, not yet selected item of kind Theme, Background or Trail; false
    /// otherwise.
    bool SelectShopItem(ItemShopType type, int index);
    /// Counts a purchase: Theme raises `timesUnlockShopThemeItem`, Background
    /// `timesUnlockShopBackTrailItem`, Trail `timesUnlockShopBackGroundItem`.
    void IncreaseTimesBuyShopItem(ItemShopType type);

    void AddAlbumDoneData(int chapter);
    void AddAlbumRewardClaimedData(int chapter);
    bool CheckAlbumDone(int chapter) const;
    bool CheckAlbumRewardClaimed(int chapter) const;
    void AddAlbumPieceBuiltData(int chapter, int pieceIndex);
    /// The chapter's list, created empty when absent. Valid until the map changes.
    std::vector<int32_t>& GetPiecesBuiltList(int chapter);

    /// Stores today's local midnight.
    void SaveTimeDailyRewardClaimed();
    void SaveTimeDailyChallengeCompleted();
    /// From the next local midnight after the stored one on (at once when never stored).
    bool IsDailyRewardAvailable() const;
    bool IsDailyChallengeAvailable() const;

    /// Records the A/B variant of a version: always with `isForceSet`, else only a new version.
    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet);
    void UpdateLevelProgressReward();
    void AddLevel() { ++level; }
    void CheckBestScore(int currentScore);

    /// Members in stored order, for the JSON form.
    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit);
};

/// The JSON form (see PlayerSecretJson.h); `from_json` throws `JsonReadError` when the document
/// is not a record.
void to_json(nlohmann::ordered_json& json, const PlayerSecret& record);
void from_json(const nlohmann::ordered_json& json, PlayerSecret& record);

template <class Self, class Visit>
void PlayerSecret::VisitMembers(Self& s, Visit&& visit) {
    visit("lastTickPlayTime", s.lastTickPlayTime);
    visit("startTickPlayTime", s.startTickPlayTime);
    visit("lastVersion", s.lastVersion);
    visit("session", s.session);
    visit("isNoAds", s.isNoAds);
    visit("gold", s.gold);
    visit("ticket", s.ticket);
    visit("hammer", s.hammer);
    visit("shard", s.shard);
    visit("level", s.level);
    visit("levelTracking", s.levelTracking);
    visit("levelFirstTime", s.levelFirstTime);
    visit("countPlayLevel", s.countPlayLevel);
    visit("sessionStartLevel", s.sessionStartLevel);
    visit("bestScore", s.bestScore);
    visit("totalScore", s.totalScore);
    visit("wasShowTutorial", s.wasShowTutorial);
    visit("listTypeFruitWasShowUnlocked", s.listTypeFruitWasShowUnlocked);
    visit("currentLevelSurvival", s.currentLevelSurvival);
    visit("numberFreeBombHelper", s.numberFreeBombHelper);
    visit("numberFreeUpdateHelper", s.numberFreeUpdateHelper);
    visit("numberFreeClearHelper", s.numberFreeClearHelper);
    visit("numberFreeRainbowHelper", s.numberFreeRainbowHelper);
    visit("numberFreeChangeShapeHelper", s.numberFreeChangeShapeHelper);
    visit("numberFreeIceBreakHelper", s.numberFreeIceBreakHelper);
    visit("numberUseClearHelper", s.numberUseClearHelper);
    visit("numberUseBombHelper", s.numberUseBombHelper);
    visit("numberUseUpgradeHelper", s.numberUseUpgradeHelper);
    visit("numberUseShakeHelper", s.numberUseShakeHelper);
    visit("numberUseRewardHelper1", s.numberUseRewardHelper1);
    visit("numberUseRewardHelper2", s.numberUseRewardHelper2);
    visit("numberUseRewardHelperRainbow", s.numberUseRewardHelperRainbow);
    visit("playerLevelDataSave", s.playerLevelDataSave);
    visit("currentLevelProgressReward", s.currentLevelProgressReward);
    visit("currentScoreProgressReward", s.currentScoreProgressReward);
    visit("timesUnlockShopThemeItem", s.timesUnlockShopThemeItem);
    visit("timesUnlockShopBackGroundItem", s.timesUnlockShopBackGroundItem);
    visit("timesUnlockShopBackTrailItem", s.timesUnlockShopBackTrailItem);
    visit("themeSelected", s.themeSelected);
    visit("cacheThemeSelected", s.cacheThemeSelected);
    visit("listThemeUnlocked", s.listThemeUnlocked);
    visit("currentDailyReward", s.currentDailyReward);
    visit("dailyRewardCompleted", s.dailyRewardCompleted);
    visit("lastTickTimeDailyRewardClaimed", s.lastTickTimeDailyRewardClaimed);
    visit("lastTickTimeDailyChallengeCompleted", s.lastTickTimeDailyChallengeCompleted);
    visit("currentAlbum", s.currentAlbum);
    visit("currentUnlockedAlbum", s.currentUnlockedAlbum);
    visit("albumUnlockedPieces", s.albumUnlockedPieces);
    visit("albumsDone", s.albumsDone);
    visit("albumsRewardClaimed", s.albumsRewardClaimed);
    visit("isMusicOn", s.isMusicOn);
    visit("isSoundOn", s.isSoundOn);
    visit("isVibrateOn", s.isVibrateOn);
    visit("backgroundSelected", s.backgroundSelected);
    visit("cacheBackgroundSelected", s.cacheBackgroundSelected);
    visit("listBackgroundUnlocked", s.listBackgroundUnlocked);
    visit("trailSelected", s.trailSelected);
    visit("cacheTrailSelected", s.cacheTrailSelected);
    visit("listTrailUnlocked", s.listTrailUnlocked);
    visit("dictUserVersion", s.dictUserVersion);
}

}  // namespace vyr
