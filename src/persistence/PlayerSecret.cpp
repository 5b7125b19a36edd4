/*
 * Holds the rules by which the player record changes: play times, gold, shop selections, albums,
 * daily rewards and the saved board. The methods work on the record in memory and leave storing it
 * to others. Unlock and album lists behave as sets because additions test for membership first,
 * and shop selection checks the same unlock lists. Daily availability compares the current time
 * with a stored midnight. AfterInit belongs after loading, so that an empty unlock list receives
 * item 0 and a matching selection.
 */
#include "persistence/PlayerSecret.h"

#include <algorithm>
#include <limits>

#include "persistence/BoardSanitizer.h"

namespace vyr {

namespace {

bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AddIfAbsent(std::vector<int32_t>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

int64_t TodayMidnightTicks() {
    return DateTime::Now().Date().Ticks();
}

// Because the stored value is a midnight, one day of ticks later is the next midnight, not 24
// hours after the claim: a claim on Monday at 23:50 stores Monday 00:00 and is available again ten
// minutes later. A stored 0 lies far in the past and passes at once.
bool DayPassedSince(int64_t midnightTicks) {
    return DateTime::Now().Ticks() - midnightTicks >= DateTime::TICKS_PER_DAY;
}

}  // namespace

void PlayerSecret::AfterInit() {
    if (listThemeUnlocked.empty()) {
        cacheThemeSelected = 0;
        // Also selects item 0, so a new record's `themeSelected` goes from its creation value 1 to
        // 0.
        UnlockTheme(0);
    }
    if (listBackgroundUnlocked.empty()) {
        cacheBackgroundSelected = 0;
        UnlockBackground(0);
    }
    if (listTrailUnlocked.empty()) {
        cacheTrailSelected = 0;
        UnlockTrail(0);
    }
}

void PlayerSecret::SaveLastPlayTime() {
    // Shifts the latest save time into the older field before taking the new one; the order
    // matters. With last 100, start 200 and now 300 the result is 200 and 300. If the clock was
    // set back to 150, both become 200, so the times don't run backwards.
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, GetCurrentPlayTime());
}

DateTime PlayerSecret::GetLastPlayDateTime() const {
    // A new record still holds 0 after its first save, because the start time it copied was 0 too.
    return lastTickPlayTime == 0 ? DateTime::Now() : DateTime(lastTickPlayTime);
}

int64_t PlayerSecret::GetCurrentPlayTime() {
    return DateTime::Now().Ticks();
}

void PlayerSecret::SaveCurrentLevelData(const BoardSnapshot& board) {
    if (board.inChangeShape) return;
    PlayerLevelDataSave snapshot;
    snapshot.allFruitData = board.fruits;
    snapshot.typeVariousShape = board.typeVariousShape;
    snapshot.fruitSpawned = board.fruitSpawned;
    snapshot.currentScore = board.currentScore;
    // A fruit the physics lost (non-finite, flung away) must not be written for a later restore.
    BoardSanitizer::SanitizeAndLog(snapshot);
    // Assigned after sanitizing, so the record doesn't hold the raw board in between.
    playerLevelDataSave = std::move(snapshot);
}

void PlayerSecret::AddGold(int goldAdd) {
    // Added in 64 bits because the int sum could overflow, which is undefined for signed types.
    // Gold of 2147483640 plus 10 gives 2147483650, which the clamp lowers to 2147483647.
    int64_t sum = static_cast<int64_t>(gold) + goldAdd;
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
    gold = static_cast<int32_t>(sum);
}

void PlayerSecret::EquipTheme(int themeIndex) {
    themeSelected = themeIndex > 1 && CheckThemeUnlocked(themeIndex) ? themeIndex : 1;
}

void PlayerSecret::UnlockTheme(int index) {
    if (CheckThemeUnlocked(index)) return;
    listThemeUnlocked.push_back(index);
    themeSelected = index;
}

bool PlayerSecret::CheckThemeUnlocked(int index) const {
    return Contains(listThemeUnlocked, index);
}

void PlayerSecret::UnlockBackground(int index) {
    AddIfAbsent(listBackgroundUnlocked, index);
    backgroundSelected = index;
}

void PlayerSecret::UnlockTrail(int index) {
    AddIfAbsent(listTrailUnlocked, index);
    trailSelected = index;
}

bool PlayerSecret::SelectShopItem(ItemShopType type, int index) {
    int32_t* selected = nullptr;
    const std::vector<int32_t>* unlocked = nullptr;
    switch (type) {
        case ItemShopType::Theme:
            selected = &themeSelected;
            unlocked = &listThemeUnlocked;
            break;
        case ItemShopType::Background:
            selected = &backgroundSelected;
            unlocked = &listBackgroundUnlocked;
            break;
        case ItemShopType::Trail:
            selected = &trailSelected;
            unlocked = &listTrailUnlocked;
            break;
        default:
            return false;
    }
    // Selecting the current item also returns false, so true tells the caller that the record has
    // changed.
    if (*selected == index || !Contains(*unlocked, index)) return false;
    *selected = index;
    return true;
}

void PlayerSecret::IncreaseTimesBuyShopItem(ItemShopType type) {
    // The counters are paired with the kinds this way in stored records.
    switch (type) {
        case ItemShopType::Theme:
            ++timesUnlockShopThemeItem;
            break;
        case ItemShopType::Background:
            ++timesUnlockShopBackTrailItem;
            break;
        case ItemShopType::Trail:
            ++timesUnlockShopBackGroundItem;
            break;
        default:
            break;
    }
}

void PlayerSecret::AddAlbumDoneData(int chapter) {
    AddIfAbsent(albumsDone, chapter);
}

void PlayerSecret::AddAlbumRewardClaimedData(int chapter) {
    AddIfAbsent(albumsRewardClaimed, chapter);
}

bool PlayerSecret::CheckAlbumDone(int chapter) const {
    return Contains(albumsDone, chapter);
}

bool PlayerSecret::CheckAlbumRewardClaimed(int chapter) const {
    return Contains(albumsRewardClaimed, chapter);
}

void PlayerSecret::AddAlbumPieceBuiltData(int chapter, int pieceIndex) {
    AddIfAbsent(albumUnlockedPieces[chapter], pieceIndex);
}

std::vector<int32_t>& PlayerSecret::GetPiecesBuiltList(int chapter) {
    // Asking for an unknown chapter adds an empty list to the map, so even a lookup can change the
    // record; this is why the method isn't const.
    return albumUnlockedPieces[chapter];
}

void PlayerSecret::SaveTimeDailyRewardClaimed() {
    lastTickTimeDailyRewardClaimed = TodayMidnightTicks();
}

void PlayerSecret::SaveTimeDailyChallengeCompleted() {
    lastTickTimeDailyChallengeCompleted = TodayMidnightTicks();
}

bool PlayerSecret::IsDailyRewardAvailable() const {
    return DayPassedSince(lastTickTimeDailyRewardClaimed);
}

bool PlayerSecret::IsDailyChallengeAvailable() const {
    return DayPassedSince(lastTickTimeDailyChallengeCompleted);
}

void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion,
                                  bool isForceSet) {
    if (isForceSet) {
        dictUserVersion[version] = abVersion;
    } else {
        // try_emplace leaves an existing entry alone, so a version keeps the variant first
        // recorded for it.
        dictUserVersion.try_emplace(version, abVersion);
    }
}

void PlayerSecret::UpdateLevelProgressReward() {
    ++currentLevelProgressReward;
    // Score beyond what the level needed isn't carried over; the next level starts from 0.
    currentScoreProgressReward = 0;
}

void PlayerSecret::CheckBestScore(int currentScore) {
    bestScore = std::max(bestScore, currentScore);
}

}  // namespace vyr
