/*
 * Decides whether a fruit made by a merge is announced, opens the popup after a short delay and
 * handles the two answers. Control runs from `CheckAnnounceFruit` through a delayed tween to
 * `Announce` and on to `ShowWithNameAndIcon`, which fills the picture and the labels.
 * `fruitMergeNowShow` carries the announced fruit to the button handlers. Both handlers share
 * `m_WaitingForAd`, so one ad request blocks the other button until it is answered.
 */
#include "ui/PopupNewFruitPop.h"

#include <algorithm>
#include <typeinfo>

#include "config/GameConfig.h"
#include "framework/GameSound.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/tracking/LevelEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"

namespace vyr {

namespace {

constexpr int FIRST_ANNOUNCED = 7;
constexpr int FIRST_ANNOUNCED_AGAIN = 9;
constexpr int LAST_ANNOUNCED = 11;
/// Declining the announcement of a fruit above this type asks for an interstitial first.
constexpr int LAST_WITHOUT_AD = 6;

bool WasAnnounced(const PlayerSecret& player, TypeFruit type) {
    const auto& list = player.listTypeFruitWasShowUnlocked;
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

void PopupNewFruitPop::Awake() {
    SetEvent(nothanksButton, [this] { OnNoThanksButtonClick(); });
    SetEvent(claimOneMore, [this] { OnClaimOneMoreButtonClick(); });
}

void PopupNewFruitPop::LocateScreen() {
    ScreenUI::LocateScreen();
    Pool::Set<IPopupNewFruitPop>(this);
}

void PopupNewFruitPop::OnDestroy() {
    // The slot is emptied only while it still holds this popup, so destroying an old popup leaves
    // a newer registration in place.
    if (Pool::Has<IPopupNewFruitPop>() && Pool::Get<IPopupNewFruitPop>() == this) {
        Pool::Set(&typeid(IPopupNewFruitPop), nullptr);
    }
}

void PopupNewFruitPop::CheckAnnounceFruit(TypeFruit made) {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    const int type = static_cast<int>(made);
    // The floor depends on the history: a first `T7` passes with 7 against 7, but once listed its
    // floor is 9, so a second `T7` or `T8` stops here while a `T9` goes on.
    const int first = WasAnnounced(*player, made) ? FIRST_ANNOUNCED_AGAIN : FIRST_ANNOUNCED;
    if (type < first || type > LAST_ANNOUNCED || Owner().ActiveSelf()) return;
    Tween::DelayedCall(ANNOUNCE_DELAY, [this, made] { Announce(made); }, {.target = this});
}

void PopupNewFruitPop::Announce(TypeFruit made) {
    // A second fruit reached within the delay waits for its next merge.
    if (Owner().ActiveSelf()) return;
    PlayerSecret* player = PlayerData();
    // Recorded when the popup really opens, not at the merge. A fruit turned away by the check
    // above stays unlisted and still counts as new next time.
    if (player && !WasAnnounced(*player, made))
        player->listTypeFruitWasShowUnlocked.push_back(made);
    ShowWithNameAndIcon(made);
}

void PopupNewFruitPop::ShowWithNameAndIcon(TypeFruit fruitMerge) {
    const GameConfig* config = Pool::Has<GameConfig>() ? Config() : nullptr;
    const ThemeData* data =
        config && config->themeConfig ? config->themeConfig->FindDataFruit(fruitMerge) : nullptr;
    // Without a config or a theme entry the popup still opens, with an empty name and the icon
    // left as it was.
    const std::string name = data ? data->fruitName : std::string();
    if (iconFruit && data) {
        iconFruit->sprite = GameplayTemplates::Current().SpriteOf(data->spriteFruit);
        iconFruit->SetNativeSize();
        FitIcon();
    }
    if (nameFruitTMP) nameFruitTMP->SetText(name);
    Show();
    fruitMergeNowShow = fruitMerge;
    if (onemoreTMP) onemoreTMP->SetText("One more " + name);
}

void PopupNewFruitPop::FitIcon() {
    auto* rect = iconFruit->Owner().GetComponent<RectTransform>();
    if (!rect || iconMaxSize <= 0.0f) return;
    // Works on the size `SetNativeSize` has just written, so it must run after it. With
    // `iconMaxSize` 200, a picture of 400 by 300 gets the factor 0.5 and ends at 200 by 150.
    const float side = std::max(rect->sizeDelta.x, rect->sizeDelta.y);
    if (side > iconMaxSize) rect->sizeDelta = rect->sizeDelta * (iconMaxSize / side);
}

void PopupNewFruitPop::Show() {
    // Showing a popup that is already open neither repeats the sound nor drops the lock of an ad
    // still pending.
    if (!IsShow()) {
        m_WaitingForAd = false;
        PlaySound(SoundCue::NewFruit);
    }
    ScreenUI::Show();
}

void PopupNewFruitPop::OnNoThanksButtonClick() {
    if (!IsShow() || m_WaitingForAd) return;
    if (static_cast<int>(fruitMergeNowShow) > LAST_WITHOUT_AD) {
        m_WaitingForAd = true;
        ScreenAds::Interstitial(*this, [this] {
            m_WaitingForAd = false;
            CloseDeclined();
        });
    } else {
        CloseDeclined();
    }
}

void PopupNewFruitPop::CloseDeclined() {
    // The popup may have been hidden while the ad ran; the decline is then not reported.
    if (!IsShow()) return;
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickButtonCloseFruit(static_cast<int>(fruitMergeNowShow)));
    }
    Hide();
}

void PopupNewFruitPop::OnClaimOneMoreButtonClick() {
    if (!IsShow() || m_WaitingForAd) return;
    m_WaitingForAd = true;
    // Used for both outcomes: if only the reward cleared the flag, an ad that was not granted
    // would leave both buttons dead.
    auto answered = [this] { m_WaitingForAd = false; };
    ScreenAds::Rewarded(
        *this,
        [this, answered] {
            answered();
            if (!IsShow()) return;
            if (Pool::Has<GamePlayGroup>()) {
                if (GamePlayGroup* field = GamePlay()) {
                    field->DestroyCurrentFruit();
                    field->SpawnNewFruitToDrop(fruitMergeNowShow);
                }
            }
            Hide();
        },
        answered);
}

}  // namespace vyr
