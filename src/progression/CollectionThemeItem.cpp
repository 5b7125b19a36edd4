/*
 * Drives one theme card through its states: locked, unlocked, equipped or coming soon. SetupItem
 * derives the state from the entry and the player record, and UpdateInteractButton is where the
 * state is stored and turned into visible controls. A purchase runs through OnUnlockTheme, which
 * pays, grants and then calls OnEquipTheme, so both buttons end in the same equip path. All cards
 * share currentSelectedTheme, through which a newly equipped card finds the one to set back.
 */
#include "progression/CollectionThemeItem.h"

#include <string>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/EngineState.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Currencies.h"
#include "progression/RewardType.h"
#include "progression/ThemeReskin.h"
#include "ui/IPopupClaimReward.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

const EngineState::Facility kEquippedCard{[] { CollectionThemeItem::ResetShared(); }};

void SetShown(Component* part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

void ShowPicture(Image* image, const Picture& picture) {
    if (!image) return;
    // The sprite is set before SetNativeSize, which takes the size from it.
    image->sprite = GameplayTemplates::Current().SpriteOf(picture);
    image->SetNativeSize();
}

/// The id of the theme in force for the player's selection (ids below 2 and unknown ids fall
/// back to the collection's first theme).
int ThemeInUse(const GameConfig& config, const PlayerSecret& player) {
    auto theme = config.themeCollectionConfig.GetThemeConfigWithID(player.themeSelected);
    return theme ? theme->idItem : 1;
}

}  // namespace

void CollectionThemeItem::ResetShared() {
    currentSelectedTheme = {};
}

void CollectionThemeItem::Awake() {
    if (equipButton) {
        equipButton->onClick.RemoveAllListeners();
        equipButton->onClick.AddListener([this] { OnEquipTheme(); });
    }
    if (buyButton) {
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([this] { OnUnlockTheme(); });
    }
}

int CollectionThemeItem::ThemeId() const {
    return ThemeConfig ? ThemeConfig->idItem : 0;
}

void CollectionThemeItem::SetupItem(const ThemeCollectionItemData& itemData) {
    ThemeItemData = itemData;
    if (titleText) titleText->SetText(itemData.GetThemeName());
    if (itemData.themeType == ThemeType::COMING_SOON || !itemData.themeConfig) {
        // Without a config ThemeId gives 0 and IsOwned gives false, so neither action does
        // anything on such a card, even if it held a theme before.
        ThemeConfig = nullptr;
        if (hideIcon) hideIcon->SetNativeSize();
        SetShown(unavailableImage, false);
        UpdateInteractButton(CollectionThemeItemState::COMING_SOON);
        return;
    }
    ThemeConfig = itemData.themeConfig;
    const std::string id = std::to_string(ThemeId());
    Owner().SetName("ThemeItem" + id);
    if (buyButton) buyButton->Owner().SetName("BtnBuyTheme" + id);
    if (equipButton) equipButton->Owner().SetName("BtnEquipTheme" + id);
    ShowPicture(themeIcon, ThemeConfig->spriteIcon);
    Price = itemData.unlockPrice;
    if (priceText) priceText->SetText(std::to_string(Price));

    PlayerSecret* player = PlayerData();
    if (itemData.IsDefault && !player->CheckThemeUnlocked(ThemeId())) {
        // Owned from the start: on the list, without taking the selection from the theme in use.
        const int selected = player->themeSelected;
        player->UnlockTheme(ThemeId());
        player->themeSelected = selected;
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    // Ownership is tested before use, so a theme the player lacks shows as locked even when it is
    // the one in force. When the selection matches no theme, ThemeInUse gives 1, and the card with
    // id 1 shows as equipped if owned.
    if (!IsOwned()) {
        UpdateInteractButton(CollectionThemeItemState::Locked);
    } else if (ThemeInUse(*Config(), *player) == ThemeId()) {
        MarkEquipped();
    } else {
        UpdateInteractButton(CollectionThemeItemState::Unlocked);
    }
    // Comes last because it reads the Price and CurrentState set above.
    UpdateAffordability();
}

void CollectionThemeItem::UpdateInteractButton(CollectionThemeItemState state) {
    CurrentState = state;
    SetShown(equipButton, state == CollectionThemeItemState::Unlocked);
    SetShown(buyButton, state == CollectionThemeItemState::Locked);
    SetShown(equippedText, state == CollectionThemeItemState::Equipped);
    const bool comingSoon = state == CollectionThemeItemState::COMING_SOON;
    SetShown(themeIcon, !comingSoon);
    SetShown(hideIcon, comingSoon);
    // A sprite that is not set leaves the card's present picture in place.
    const Sprite& look =
        state == CollectionThemeItemState::Equipped ? equippedCardSprite : normalCardSprite;
    if (cardImage && look.IsValid()) cardImage->sprite = look;
}

// Having exactly the price is enough: at a price of 50, 50 shards enable the button and 49 disable
// it and show unavailableImage. Coming-soon cards are left out, as they have no price to compare.
void CollectionThemeItem::UpdateAffordability() {
    if (CurrentState == CollectionThemeItemState::COMING_SOON) return;
    const bool affordable = PlayerData()->shard >= Price;
    if (buyButton) buyButton->SetInteractable(affordable);
    SetShown(unavailableImage, !affordable);
}

bool CollectionThemeItem::IsOwned() const {
    if (!ThemeConfig) return false;
    // A default theme counts as owned whatever the record's unlocked list says.
    return ThemeItemData.IsDefault || PlayerData()->CheckThemeUnlocked(ThemeId());
}

// Does not reset the card equipped before; OnEquipTheme does that first, while the shared
// reference still points to it.
void CollectionThemeItem::MarkEquipped() {
    UpdateInteractButton(CollectionThemeItemState::Equipped);
    currentSelectedTheme = this;
}

void CollectionThemeItem::OnEquipTheme() {
    if (currentSelectedTheme.Get() == this || !IsOwned()) return;
    // The reference is weak, so a previous card that has been destroyed reads as null and is
    // skipped.
    if (CollectionThemeItem* previous = currentSelectedTheme.Get()) {
        previous->UpdateInteractButton(CollectionThemeItemState::Unlocked);
    }
    // The selection must be in the record before ApplySelectedTheme, which is given no id.
    PlayerData()->EquipTheme(ThemeId());
    EventController::RaiseEvent(EventList::SAVE_DATA);
    ThemeReskin::ApplySelectedTheme();
    MarkEquipped();
}

void CollectionThemeItem::OnUnlockTheme() {
    // Once bought the card is no longer locked, so a second press does nothing.
    if (CurrentState != CollectionThemeItemState::Locked || !ThemeConfig) return;
    PlayerSecret* player = PlayerData();
    // Checked again at the press, since shards may have gone elsewhere after the button was last
    // refreshed; the refresh then disables it.
    if (player->shard < Price) {
        UpdateAffordability();
        return;
    }
    // Shards and theme change together and reach storage in the same save: a kill can neither
    // give the theme for free nor take the shards twice.
    Currencies::Spend(CurrencyType::Shard, Price);
    player->UnlockTheme(ThemeId());
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // Passes the ownership check there only because UnlockTheme has already run. It moves the card
    // on to equipped, so further buy presses are refused.
    OnEquipTheme();
    if (UIGroup* ui = UIGroup::Find()) ui->UpdateCurrencyBar();
    // Called after the shards are taken, so other cards compare their prices with the lowered
    // balance.
    if (onPurchased) onPurchased();
    ShowRewardPopup();
}

void CollectionThemeItem::ShowRewardPopup() {
    auto reward = RewardTypeFromTheme(ThemeItemData.themeType);
    // A theme type with no matching reward, or no popup in the pool, skips only the popup; the
    // purchase stands.
    if (!reward || !Pool::Has<IPopupClaimReward>()) return;
    IPopupClaimReward* popup = Pool::Get<IPopupClaimReward>();
    popup->SetupReward(static_cast<int>(*reward), 0, false);
    // Captures nothing, so it can still run if the card is gone when the popup hides.
    popup->AddOnHideDoneAction([] {
        if (UIGroup* ui = UIGroup::Find()) ui->UpdateCurrencyBar();
    });
    popup->Show();
}

}  // namespace vyr
