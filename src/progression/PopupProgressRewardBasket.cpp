/*
 * Offers the reward of the player's current basket level, grants it and plays its flight into
 * place. Show picks the reward first and opens nothing when there is none. Either claim button
 * sets m_Claiming and waits for its ad; Claim then credits and saves the reward before
 * RewardEffect starts, so the animation decides nothing. currentRewardData is what was offered,
 * and m_GivenReward is what was really handed out after doubling or the fallback, which is what
 * the effect shows. Closing without a claim leaves the player's level alone and is reported once
 * through TakeDeclined.
 */
#include "progression/PopupProgressRewardBasket.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "framework/RandomPro.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/HelperStock.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"
#include "ui/TweenControl.h"

namespace vyr {

namespace {

constexpr float JUMP_POWER = 220.0f;
constexpr float PULSE_SCALE = 1.3f;

int32_t SaturatingAdd(int32_t value, int amount) {
    // The sum is made in 64 bits, where it cannot overflow, and then clamped: 2,147,483,646 plus 5
    // gives 2,147,483,647, and a negative sum gives 0.
    const int64_t sum = int64_t(value) + amount;
    return int32_t(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

RectTransform* RectOf(SceneObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

GamePlayGroup* Field() {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

/// The helper kind whose stock a basket reward fills; none for the rainbow, which no helper
/// button spends.
std::optional<HelperType> HelperOf(TypeProgressReward kind) {
    switch (kind) {
        case TypeProgressReward::SWAP_HELPER:
            return HelperType::Upgrade;
        case TypeProgressReward::BOMB_HELPER:
            return HelperType::Bomb;
        case TypeProgressReward::CLEAR_HELPER:
            return HelperType::Clear;
        default:
            return std::nullopt;
    }
}

/// "+N" for a helper reward; nothing for the top fruit, which is one fruit.
std::string AmountText(const ProgressRewardConfigData& reward) {
    if (reward.rewardProgress == TypeProgressReward::TOP_FRUIT) return {};
    std::string text(1, '+');
    text += std::to_string(reward.numberReward);
    return text;
}

}  // namespace

void PopupProgressRewardBasket::Awake() {
    if (const RectTransform* start = RectOf(nextFruitGet)) {
        // Taken once, before a flight has moved the copy. DisableAllGet returns all the flying
        // copies to this one spot, not just the fruit.
        defaultPositionObjGet = {start->anchoredPosition.x, start->anchoredPosition.y, 0.0f};
    }
    SetEvent(collectButton, [this] { OnCollectionButtonClick(); });
    SetEvent(claimX2Button, [this] { OnClaimX2ButtonClickS(); });
    SetEvent(btnClose, [this] { OnCloseClick(); });
}

void PopupProgressRewardBasket::OnCloseClick() {
    // Once a claim has begun the popup can't be closed by hand; RewardEffect hides it at its end.
    if (m_Claiming || !IsShow()) return;
    // Set before Hide, so that code run by the hiding already finds the answer.
    m_Declined = true;
    Hide();
}

// Hands out the answer once: the first call after a decline returns true and clears it, and the
// next returns false.
bool PopupProgressRewardBasket::TakeDeclined() {
    const bool declined = m_Declined;
    m_Declined = false;
    return declined;
}

void PopupProgressRewardBasket::Show() {
    // Runs before the screen opens, so that a basket without a reward never appears.
    if (!LoadProgressRRewardBasket()) return;
    ScreenUI::Show();
    // A completed claim leaves this flag set, which blocks a second claim of the same basket while
    // the effect plays; only a new showing or a failed rewarded ad clears it.
    m_Claiming = false;
    SetBothButtonClaimInteracable(true);
    if (btnClose) btnClose->SetInteractable(true);
    if (effectAura) effectAura->Owner().SetActive(false);
    DeactiveAllHelper();
    DisableAllGet();
    LoadFruitPictures();
    SetNextFruitImage(TypeFruit::T0);
}

void PopupProgressRewardBasket::LoadFruitPictures() {
    const ThemeConfig* theme = Config()->themeConfig.get();
    if (!theme) return;
    for (const std::vector<Image*>* images : {&listImgNextFruit, &listImgNextFruitGet}) {
        // Image i takes the icon of theme entry i in both lists. Images beyond the theme's entries
        // keep the picture they had.
        for (std::size_t i = 0; i < images->size() && i < theme->themeDatas.size(); ++i) {
            if (Image* image = (*images)[i]) {
                image->sprite =
                    GameplayTemplates::Current().SpriteOf(theme->themeDatas[i].fruitIcon);
            }
        }
    }
}

// Looks for the first level with a reward, starting at the player's level but not below 1, and
// keeps both the reward and its level. If level 4 has none and level 5 has one, m_RewardLevel
// becomes 5. The player record is not changed here, so a declined basket starts the search from
// the same level next time.
bool PopupProgressRewardBasket::LoadProgressRRewardBasket() {
    const PlayerSecret* player = PlayerData();
    if (!player || !Pool::Has<GameConfig>()) return false;
    const ProgressRewardConfig& table = Config()->progressRewardConfig;
    RandomPro random;
    const int first = std::max(1, player->currentLevelProgressReward);
    // The upper bound is included, so MAX_SKIPPED_LEVELS + 1 levels are tried before giving up.
    for (int level = first; level <= first + MAX_SKIPPED_LEVELS; ++level) {
        const ProgressRewardConfigData* data = table.GetConfigRewardData(level, random);
        if (data && data->rewardProgress != TypeProgressReward::NONE) {
            // Kept as a copy, so that the claim gives exactly what was picked here without a
            // second lookup.
            currentRewardData = *data;
            m_RewardLevel = level;
            return true;
        }
        // Each level without a reward is reported once, then passed over.
        if (!m_ReportedLevels.insert(level).second) continue;
        if (data) {
            Log::Error("Error RewardProgressRewardData");
        } else {
            std::string message = "ProgressRewardConfig has no reward for basket level ";
            message += std::to_string(level);
            message += "; it is skipped";
            Log::Warning(message);
        }
    }
    std::string message = "ProgressRewardConfig has no reward for any basket level from ";
    message += std::to_string(first);
    message += " on";
    Log::Error(message);
    return false;
}

void PopupProgressRewardBasket::SetBothButtonClaimInteracable(bool stt) {
    if (collectButton) collectButton->SetInteractable(stt);
    if (claimX2Button) claimX2Button->SetInteractable(stt);
    if (btnClose) btnClose->SetInteractable(stt);
}

void PopupProgressRewardBasket::DeactiveAllHelper() {
    for (SceneObject* display :
         {nextFruitObj, clearHelper, updateHelper, bombHelper, rainbownHelper}) {
        SetShown(display, false);
    }
}

void PopupProgressRewardBasket::DisableAllGet() {
    const Vec2 start{defaultPositionObjGet.x, defaultPositionObjGet.y};
    for (SceneObject* copy :
         {nextFruitGet, clearHelperGet, updateHelperGet, bombHelperGet, rainbownHelperGet}) {
        if (!copy) continue;
        if (TweenControl* tweens = TweenControl::GetInstance()) {
            // Running tweens go first, otherwise one could still move or scale the copy after the
            // reset below.
            tweens->KillAllTweenTrans(copy->transform);
        }
        copy->SetActive(false);
        copy->transform.SetLocalScale(Vec3::One());
        if (RectTransform* rect = RectOf(copy)) rect->anchoredPosition = start;
    }
}

void PopupProgressRewardBasket::OnCollectionButtonClick() {
    if (m_Claiming) return;
    // Taken before the ad is requested, so that further presses, the close button included, are
    // ignored until it answers.
    m_Claiming = true;
    SetBothButtonClaimInteracable(false);
    ScreenAds::Interstitial(*this, [this] {
        if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
            analytics->PushEvent(tracking::ClickClaimBasket{});
        }
        Claim(false);
    });
}

void PopupProgressRewardBasket::OnClaimX2ButtonClickS() {
    if (m_Claiming) return;
    m_Claiming = true;
    SetBothButtonClaimInteracable(false);
    ScreenAds::Rewarded(
        *this,
        [this] {
            if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
                analytics->PushEvent(tracking::ClickClaimRewardAdsBasket{});
            }
            Claim(true);
        },
        // No ad, or none watched to the end: the basket waits for another press.
        [this] {
            m_Claiming = false;
            SetBothButtonClaimInteracable(true);
        });
}

void PopupProgressRewardBasket::Claim(bool doubleReward) {
    // Credit and save come before the effect, so an animation cut short costs the player nothing.
    GetProgressReward(doubleReward);
    StartRoutine(RewardEffect());
}

int PopupProgressRewardBasket::GetNumberReward(bool doubleReward) const {
    return doubleReward ? currentRewardData.numberReward * 2 : currentRewardData.numberReward;
}

void PopupProgressRewardBasket::GetProgressReward(bool doubleReward) {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    SetShown(nextFruitObj, true);
    for (SceneObject* display : {clearHelper, updateHelper, bombHelper, rainbownHelper}) {
        SetShown(display, true);
    }
    if (effectAura) effectAura->Owner().SetActive(true);
    // Doubling is applied to this copy; currentRewardData keeps the offered number.
    m_GivenReward = currentRewardData;
    m_GivenReward.numberReward = GetNumberReward(doubleReward);
    if (currentRewardData.rewardProgress == TypeProgressReward::TOP_FRUIT) {
        if (!SpawnHighestFruitInMap()) {
            // An empty board has no top fruit: the configured helper instead, and the fruit
            // in hand stays.
            m_GivenReward = Config()->progressRewardConfig.topFruitFallback;
            // The fallback replaces the whole entry, including the number doubled above, so it
            // needs its own doubling: a fallback of 2 becomes 4.
            if (doubleReward) m_GivenReward.numberReward *= 2;
        }
    }
    // A top fruit passes through without effect, as it was already given by the spawn.
    CreditHelper(m_GivenReward.rewardProgress, m_GivenReward.numberReward);
    // The search may have passed over empty levels, so the record first moves to the level really
    // rewarded and is advanced from there. Without this the skipped levels would be searched
    // again.
    player->currentLevelProgressReward = m_RewardLevel;
    player->UpdateLevelProgressReward();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Adds a helper reward to the player's free counter and, where HelperOf names a helper, to that
// helper's stock as well. The rainbow raises its counter only. PlayerData() is not checked here,
// so the caller must have made sure that there is a player, as GetProgressReward does.
void PopupProgressRewardBasket::CreditHelper(TypeProgressReward kind, int amount) {
    PlayerSecret* player = PlayerData();
    int32_t* free = nullptr;
    switch (kind) {
        case TypeProgressReward::SWAP_HELPER:
            // The swap reward goes by other names elsewhere: the update counter here,
            // HelperType::Upgrade in HelperOf and updateHelper among the displays.
            free = &player->numberFreeUpdateHelper;
            break;
        case TypeProgressReward::BOMB_HELPER:
            free = &player->numberFreeBombHelper;
            break;
        case TypeProgressReward::RAINBOWN_HELPER:
            free = &player->numberFreeRainbowHelper;
            break;
        case TypeProgressReward::CLEAR_HELPER:
            free = &player->numberFreeClearHelper;
            break;
        default:
            return;
    }
    *free = SaturatingAdd(*free, amount);
    // The helper buttons spend the stock: the gift is usable at once.
    if (auto helper = HelperOf(kind)) AddHelperStock(*helper, amount);
}

// Replaces the fruit in hand with the highest one that the field reports on top. Both failing
// checks come before anything is changed, so after false the caller can give the fallback while
// the current fruit stays.
bool PopupProgressRewardBasket::SpawnHighestFruitInMap() {
    GamePlayGroup* field = Field();
    if (!field) return false;
    const std::vector<TypeFruit> top = field->GetAllObjectOnTop();
    if (top.empty()) return false;
    // Compares by enum number, so tops of 2, 5 and 3 give 5. The result is kept in a member
    // because RewardEffect shows it later.
    highestFruit = *std::max_element(top.begin(), top.end(), [](TypeFruit a, TypeFruit b) {
        return static_cast<int>(a) < static_cast<int>(b);
    });
    field->DestroyCurrentFruit();
    field->SpawnNewFruitToDrop(highestFruit);
    return true;
}

void PopupProgressRewardBasket::SetNextFruitImage(TypeFruit typeFruit) {
    // Image i stands for the fruit numbered i + 1: fruit 3 lights index 2. A number of 0 gives -1,
    // which matches no index and switches all the images off.
    const int shown = static_cast<int>(typeFruit) - 1;
    for (std::size_t i = 0; i < listImgNextFruit.size(); ++i) {
        if (listImgNextFruit[i]) listImgNextFruit[i]->Owner().SetActive(int(i) == shown);
    }
}

void PopupProgressRewardBasket::SetNextFruitImageGet(TypeFruit typeFruit) {
    const int shown = static_cast<int>(typeFruit) - 1;
    for (std::size_t i = 0; i < listImgNextFruitGet.size(); ++i) {
        if (listImgNextFruitGet[i]) listImgNextFruitGet[i]->Owner().SetActive(int(i) == shown);
    }
}

// The resting display of a reward, where its flying copy from CopyOf lands. The two switches must
// stay in step, or a reward would fly to another one's place. A kind without a case gives null,
// and RewardEffect then skips the movement.
SceneObject* PopupProgressRewardBasket::DisplayOf(TypeProgressReward kind) const {
    switch (kind) {
        case TypeProgressReward::TOP_FRUIT:
            return nextFruitObj;
        case TypeProgressReward::SWAP_HELPER:
            return updateHelper;
        case TypeProgressReward::BOMB_HELPER:
            return bombHelper;
        case TypeProgressReward::RAINBOWN_HELPER:
            return rainbownHelper;
        case TypeProgressReward::CLEAR_HELPER:
            return clearHelper;
        default:
            return nullptr;
    }
}

SceneObject* PopupProgressRewardBasket::CopyOf(TypeProgressReward kind) const {
    switch (kind) {
        case TypeProgressReward::TOP_FRUIT:
            return nextFruitGet;
        case TypeProgressReward::SWAP_HELPER:
            return updateHelperGet;
        case TypeProgressReward::BOMB_HELPER:
            return bombHelperGet;
        case TypeProgressReward::RAINBOWN_HELPER:
            return rainbownHelperGet;
        case TypeProgressReward::CLEAR_HELPER:
            return clearHelperGet;
        default:
            return nullptr;
    }
}

// Plays the grant: the copy grows, jumps onto its display and vanishes, the display pulses, and
// the popup hides. The steps follow fixed waits and not the ends of tweens, so the popup still
// closes when a copy, a display or TweenControl is absent.
Routine PopupProgressRewardBasket::RewardEffect() {
    co_await WaitEndOfFrame{};
    const TypeProgressReward kind = m_GivenReward.rewardProgress;
    SceneObject* copy = CopyOf(kind);
    SceneObject* target = DisplayOf(kind);
    if (kind == TypeProgressReward::TOP_FRUIT) SetNextFruitImageGet(highestFruit);
    if (amountGetText) amountGetText->SetText(AmountText(m_GivenReward));
    TweenControl* tweens = TweenControl::GetInstance();
    if (copy && tweens) tweens->ScaleFromZero(*copy, GROW_TIME, {}, EaseType::OutBack);
    co_await WaitSeconds{GROW_TIME};
    RectTransform* from = RectOf(copy);
    const RectTransform* to = RectOf(target);
    if (from && to && tweens) {
        // The display's anchored position is used directly as the copy's goal, so both need the
        // same anchors and parent space for the jump to land on it.
        tweens->JumpRect(*from, {to->anchoredPosition.x, to->anchoredPosition.y, 0.0f}, JUMP_POWER,
                         1, JUMP_TIME);
    }
    co_await WaitSeconds{JUMP_TIME};
    // The copy vanishes on landing and the display takes over the fruit's picture, so the two read
    // as one object.
    DisableAllGet();
    if (kind == TypeProgressReward::TOP_FRUIT) SetNextFruitImage(highestFruit);
    if (target && tweens) {
        // The shrinking half starts from a later callback, when the display may be gone, so it is
        // held weakly and tested first. Each half takes half of PULSE_TIME.
        WeakRef<SceneObject> pulsed(target);
        tweens->Scale(*target, Vec3{PULSE_SCALE, PULSE_SCALE, 1.0f}, PULSE_TIME * 0.5f, [pulsed] {
            TweenControl* t = TweenControl::GetInstance();
            if (t && pulsed) t->Scale(*pulsed.Get(), Vec3::One(), PULSE_TIME * 0.5f);
        });
    }
    // The pulse is not awaited, so this wait runs alongside it and has to be long enough to cover
    // it.
    co_await WaitSeconds{LINGER_TIME};
    Hide();
}

}  // namespace vyr
