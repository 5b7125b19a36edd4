/*
 * Fills a shop card, names its button and turns a click into an event that carries the card, its
 * kind, its index and its name. The card does not decide ownership or selection itself:
 * OnUpdateData is told both and only adjusts the visuals and whether the button responds. OnInit
 * should come before any click, since the event sends the kind and index stored there.
 */
#include "progression/ItemShop.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace vyr {

const char* ItemShopTypeName(ItemShopType type) {
    switch (type) {
        case ItemShopType::Theme:
            return "Theme";
        case ItemShopType::Background:
            return "Background";
        case ItemShopType::Trail:
            return "Trail";
        // Any kind not listed above is called "Gold".
        default:
            return "Gold";
    }
}

void ItemShop::OnInit(int index, ItemShopType type, const std::string& name, const Sprite& icon) {
    m_Index = index;
    m_ItemShopType = type;
    if (m_TxtItemName) m_TxtItemName->SetText(name);
    if (m_ImgIcon) m_ImgIcon->sprite = icon;
    if (m_iconLockUnlock) m_iconLockUnlock->Owner().SetActive(false);
    // The picture and texts are set by now, so a card without a button still displays its item.
    if (!m_BtnSelect) return;
    // The name joins kind and index: a trail at index 3 becomes "BtnShopTrail3".
    m_BtnSelect->Owner().SetName("BtnShop" + std::string(ItemShopTypeName(type)) +
                                 std::to_string(index));
    // Clearing first keeps a card that is initialised again from raising the event twice per
    // click.
    m_BtnSelect->onClick.RemoveAllListeners();
    m_BtnSelect->onClick.AddListener([this] { OnSelected(); });
}

void ItemShop::OnSelected() {
    // The name is read back from the label, so a card without one sends an empty name.
    const std::string name = m_TxtItemName ? m_TxtItemName->text : std::string();
    EventController::RaiseEvent(EventList::GamePlay::SHOP_SELECT_ITEM,
                                EventParam(this, m_ItemShopType, m_Index, name));
}

void ItemShop::OnUpdateData(bool isUnlocked, bool isSelected) {
    if (m_BlockObj) m_BlockObj->SetActive(!isUnlocked);
    if (m_SelectedObj) m_SelectedObj->SetActive(isSelected);
    // A locked item and the one already selected both refuse clicks, so neither raises the
    // selection event.
    if (m_BtnSelect) m_BtnSelect->SetInteractable(isUnlocked && !isSelected);
}

void ItemShop::DestroyItem() {
    // This destroys the whole object the card sits on, not just this component.
    Owner().GetScene().Destroy(&Owner());
}

}  // namespace vyr
