/*
 * Offers a tapped gift's fruit and, once the claim is granted, swaps it for the fruit in hand.
 * ShowWithNameAndIcon prepares the icon, opens the popup and remembers the gift and its fruit,
 * which the claim callback reads later. Both answers go through `m_Offer`, which runs the matching
 * callback, and each callback hides the popup.
 */
#include "ui/PopupLuckyGift.h"

#include <algorithm>
#include <typeinfo>

#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/rapid_boost/LuckyGiftMoving.h"
#include "gameplay/tracking/HelperEvents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/IGameAnalytics.h"

namespace vyr {

void PopupLuckyGift::Awake() {
    SetEvent(noThanksButton, [this] { OnNoThanksClick(); });
    SetEvent(closeButton, [this] { OnNoThanksClick(); });
    SetEvent(claimOneMore, [this] { OnClaimClick(); });
}

void PopupLuckyGift::LocateScreen() {
    ScreenUI::LocateScreen();
    Pool::Set<IPopupLuckyGift>(this);
}

void PopupLuckyGift::OnDestroy() {
    if (Pool::Has<IPopupLuckyGift>() && Pool::Get<IPopupLuckyGift>() == this) {
        Pool::Set(&typeid(IPopupLuckyGift), nullptr);
    }
}

void PopupLuckyGift::ShowWithNameAndIcon(SceneObject& gift) {
    auto* moving = gift.GetComponent<LuckyGiftMoving>();
    if (!moving) return;
    const GameConfig* config = Pool::Has<GameConfig>() ? Config() : nullptr;
    const ThemeData* entry = config && config->themeConfig
                                 ? ThemeEntry(*config->themeConfig, moving->typeFruit)
                                 : nullptr;
    if (iconFruit && entry) {
        iconFruit->sprite = GameplayTemplates::Current().SpriteOf(entry->spriteFruit);
        // The native size replaces any size FitIcon left from an earlier gift, so the shrinking
        // starts from the new sprite's own size.
        iconFruit->SetNativeSize();
        FitIcon();
    }
    Show();
    luckyGiftMoving = moving;
    fruitMergeNowShow = moving->typeFruit;
}

void PopupLuckyGift::FitIcon() {
    auto* rect = iconFruit->Owner().GetComponent<RectTransform>();
    if (!rect || iconMaxSize <= 0.0f) return;
    const float side = std::max(rect->sizeDelta.x, rect->sizeDelta.y);
    // Both sides take the same factor, which keeps the proportions: 300 by 150 with a limit of 200
    // becomes 200 by 100. Smaller icons are not enlarged.
    if (side > iconMaxSize) rect->sizeDelta = rect->sizeDelta * (iconMaxSize / side);
}

void PopupLuckyGift::Show() {
    // Only a closed popup gets a fresh offer; a repeated Show while open must not reset an answer
    // already under way.
    if (!ScreenUI::IsShow()) m_Offer.Reset();
    ScreenUI::Show();
}

void PopupLuckyGift::OnNoThanksClick() {
    if (!IsShow()) return;
    m_Offer.Decline([this] {
        if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
            hub->PushEvent(tracking::ClickCloseAdsLuckyGift());
        }
        Hide();
    });
}

void PopupLuckyGift::OnClaimClick() {
    if (!IsShow()) return;
    m_Offer.Claim([this] {
        // The popup may have been closed before the claim is granted; then no fruit is given.
        if (!IsShow()) return;
        if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
            hub->PushEvent(tracking::ClickAdsLuckyGift());
        }
        if (GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr) {
            field->DestroyCurrentFruit();
            field->SpawnNewFruitToDrop(fruitMergeNowShow);
        }
        // The gift may already be gone, hence the weak reference; the player has received the
        // fruit either way.
        if (LuckyGiftMoving* gift = luckyGiftMoving.Get()) GetScene().Destroy(&gift->Owner());
        luckyGiftMoving.Reset();
        Hide();
    });
}

}  // namespace vyr
