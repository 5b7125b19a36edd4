#pragma once

#include <functional>
#include <memory>

#include "config/ThemeCollectionConfig.h"
#include "framework/_BaseBehaviour.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"
#include "progression/CollectionThemeItemState.h"

namespace vyr {

class Button;
class Image;
class Label;

/// One card of the theme collection: a theme to buy with shards (locked), to equip (unlocked),
/// in use (equipped), or a card announcing a theme to come. Buying takes the shards and grants
/// the theme in one step, asks for a save and equips it; equipping puts the theme in force on
/// the running board at once. Each action acts once however often its button is pressed. The
/// card's buttons are named after the theme id ("BtnBuyTheme3", "BtnEquipTheme3") for scripts.
/// Main thread only.
class CollectionThemeItem : public _BaseBehaviour {
public:
    /// The card shown as equipped (one for the whole collection).
    static inline WeakRef<CollectionThemeItem> currentSelectedTheme;

    /// The card's own picture: `equippedCardSprite` while equipped, `normalCardSprite`
    /// otherwise (left alone when a sprite is not set).
    Image* cardImage = nullptr;
    Sprite normalCardSprite;
    Sprite equippedCardSprite;
    Image* themeIcon = nullptr;
    /// The picture of a theme to come.
    Image* hideIcon = nullptr;
    Button* equipButton = nullptr;
    Button* buyButton = nullptr;
    /// Shown while the player's shards do not cover the price (it sits on the buy button).
    Image* unavailableImage = nullptr;
    Label* equippedText = nullptr;
    Label* titleText = nullptr;
    Label* priceText = nullptr;
    std::shared_ptr<const vyr::ThemeConfig> ThemeConfig;
    ThemeCollectionItemData ThemeItemData;
    CollectionThemeItemState CurrentState = CollectionThemeItemState::Locked;
    int Price = 0;
    /// Runs after a purchase (the page refreshes the other cards against the new balance).
    std::function<void()> onPurchased;

    /// Binds the equip and buy buttons.
    void Awake() override;

    /// The card from the entry and the player record: title, picture, price, state (equipped
    /// when the theme is the one in use), and whether the shards cover the price. A default
    /// theme missing from the player's unlocked list joins it, leaving the selection alone.
    void SetupItem(const ThemeCollectionItemData& itemData);
    /// Shows the one control of `state`: the buy button (locked), the equip button (unlocked),
    /// the equipped text (equipped), nothing but the hidden picture (coming soon).
    void UpdateInteractButton(CollectionThemeItemState state);
    /// The buy button enabled exactly while the shards cover the price.
    void UpdateAffordability();
    /// Equips an owned theme not equipped yet: the previous card returns to unlocked, the
    /// player's selection moves here and is saved, and the theme is put in force everywhere.
    void OnEquipTheme();
    /// Buys a locked theme the shards cover: shards taken and theme granted together, a save
    /// asked for, the theme equipped, and its reward popup shown (without an amount). A
    /// purchase the balance does not cover changes nothing.
    void OnUnlockTheme();

    /// The theme's id (0 for a card without a theme).
    int ThemeId() const;

    /// Forgets the equipped card (a new scene, tests).
    static void ResetShared();

private:
    bool IsOwned() const;
    void MarkEquipped();
    void ShowRewardPopup();
};

}  // namespace vyr
