/*
 * Rebuilds a grid of theme cards at every showing and slides the page in from the right. Show
 * destroys the previous cards, spawns one for each configured theme, then starts the move and
 * makes this page the current screen. The cards are held as weak references, so one destroyed
 * elsewhere simply drops out of Cards(). A purchase on one card calls back here, and the live
 * cards then check again whether they can be afforded.
 */
#include "progression/PopupScreenCollection.h"

#include "platform/app/Application.h"
#include "progression/ScreenShop.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/CollectionThemeItem.h"
#include "ui/NavigateButton.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr {

void PopupScreenCollection::Awake() {
    SetEvent(dailyChallengeButton, [] { PopupScreenHome::StartDailyChallenge(); });
    SetEvent(shopButton, [] {
        if (ScreenShop* shop = UIGroup::GetScreen<ScreenShop>()) shop->Show();
    });
}

void PopupScreenCollection::Show() {
    ScreenUI::Show();
    LoadThemeItem();
    SetPosRight();
    MoveMiddleShow();
    NavigateButton::CurrentScreen = this;
    if (UIGroup* ui = UIGroup::Find()) ui->UpdateCurrencyBar();
    UpdateButtons();
}

// The target page decides the way out. Towards another page the slide is all that happens here,
// and the home bars are left alone; otherwise the screen hides at once and the bars go too unless
// a page is still shown.
void PopupScreenCollection::Hide() {
    if (IsOtherPage(NavigateButton::CurrentTargetScreen.Get())) {
        MoveRightHide();
        return;
    }
    ScreenUI::Hide();
    HideHomeBarsUnlessAPageIsShown();
}

void PopupScreenCollection::SetActive(bool isActive) {
    ScreenUI::SetActive(isActive);
    if (!isActive) HideHomeBarsUnlessAPageIsShown();
}

void PopupScreenCollection::UpdateButtons() {
    const bool challenge = PopupScreenHome::IsDailyChallengeAvailable();
    if (dailyChallengeButton) dailyChallengeButton->SetInteractable(challenge);
    if (dailyChallengeUnavailableImage) {
        dailyChallengeUnavailableImage->Owner().SetActive(!challenge);
    }
    const bool shop =
        Application::IsDevelopment() ||
        (Pool::Has<GameConfig>() && Pool::Get<GameConfig>()->shopConfig.showShopButton);
    if (shopButton) shopButton->Owner().SetActive(shop);
}

void PopupScreenCollection::LoadThemeItem() {
    for (const WeakRef<CollectionThemeItem>& card : m_Cards) {
        if (CollectionThemeItem* c = card.Get()) GetScene().Destroy(&c->Owner());
    }
    m_Cards.clear();
    // The old cards are already gone by now, so without a container or a configuration the page
    // stays empty.
    if (!themeItemContainer || !Pool::Has<GameConfig>()) return;
    for (const ThemeCollectionItemData& entry :
         Config()->themeCollectionConfig.themeCollectionItemDatas) {
        SpawnThemeItem(entry);
    }
}

CollectionThemeItem* PopupScreenCollection::SpawnThemeItem(
    const ThemeCollectionItemData& themeData) {
    if (!themeItemContainer || !themeItemTemplate.build) return nullptr;
    SceneObject* object = GetScene().Instantiate(themeItemTemplate, themeItemContainer);
    object->transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* card = object->GetComponent<CollectionThemeItem>();
    if (!card) {
        GetScene().Destroy(object);
        return nullptr;
    }
    // The index is the number of cards kept so far, so an object rejected above leaves no hole in
    // the grid. Columns are centred on x = 0 and rows go down: with 2 columns and cells of 480 by
    // 420, index 3 is column 1, row 1 and lands at (240, -420).
    const int index = static_cast<int>(m_Cards.size());
    const int columns = std::max(1, gridColumns);
    const int column = index % columns;
    const int row = index / columns;
    if (auto* rect = object->GetComponent<RectTransform>()) {
        rect->anchoredPosition = {(column - (columns - 1) * 0.5f) * gridCell.x, -row * gridCell.y};
    }
    card->onPurchased = [this] { UpdateCardsAffordability(); };
    card->SetupItem(themeData);
    m_Cards.emplace_back(card);
    return card;
}

std::vector<CollectionThemeItem*> PopupScreenCollection::Cards() const {
    std::vector<CollectionThemeItem*> cards;
    for (const WeakRef<CollectionThemeItem>& card : m_Cards) {
        if (CollectionThemeItem* c = card.Get()) cards.push_back(c);
    }
    return cards;
}

void PopupScreenCollection::UpdateCardsAffordability() {
    for (CollectionThemeItem* card : Cards()) card->UpdateAffordability();
}

}  // namespace vyr
