#pragma once

#include <vector>

#include "config/ThemeCollectionConfig.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "ui/PopupNavigateUI.h"

namespace vyr {

class Button;
class CollectionThemeItem;
class Image;

/// The theme collection, the navigation page to the right of home: one card per theme of the
/// configuration, in order, rebuilt from the player record at every showing, and the
/// daily-challenge button (the same action as home's). Main thread only.
class PopupScreenCollection : public PopupNavigateUI {
public:
    Button* dailyChallengeButton = nullptr;
    /// Opens the gold shop; shown only while the configuration's switch is on, and always in
    /// development runs.
    Button* shopButton = nullptr;
    Image* dailyChallengeUnavailableImage = nullptr;
    /// The card; its root must carry a `CollectionThemeItem` with its parts set.
    Template themeItemTemplate;
    /// The grid the cards are placed in: `gridColumns` per row, cells `gridCell` apart (canvas
    /// units, centre to centre), the first row at the top.
    SceneObject* themeItemContainer = nullptr;
    int gridColumns = 2;
    Vec2 gridCell{480.0f, 420.0f};
    /// Not used.
    int minItemCount = 0;

    /// Binds the daily-challenge button.
    void Awake() override;
    /// Shows the page (front screen, home bars), rebuilds the cards, slides in from the right,
    /// becomes the current page and refreshes the currency texts and its buttons.
    void Show() override;
    /// Towards another navigation page it slides out to the right; otherwise it hides at once
    /// and takes the home bars with it.
    void Hide() override;
    void SetActive(bool isActive) override;
    using ScreenUI::SetActive;

    /// Replaces every card by a fresh one per configured theme.
    void LoadThemeItem();
    /// A new card for `themeData` in the next cell of the grid.
    CollectionThemeItem* SpawnThemeItem(const ThemeCollectionItemData& themeData);
    /// The live cards in grid order.
    std::vector<CollectionThemeItem*> Cards() const;
    /// The daily-challenge button enabled while the challenge is available (its "unavailable"
    /// picture otherwise).
    void UpdateButtons();

private:
    void UpdateCardsAffordability();

    std::vector<WeakRef<CollectionThemeItem>> m_Cards;
};

}  // namespace vyr
