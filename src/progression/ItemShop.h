#pragma once

#include <string>

#include "config/ItemShopType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vyr {

class Button;
class Image;
class Label;
class SceneObject;

/// One item card of the gold shop: its picture and name, a shade with a lock while it is not
/// owned, a frame while it is selected. Its button (named "BtnShop{Kind}{index}" for scripts)
/// raises "SHOP_SELECT_ITEM". Main thread only.
class ItemShop : public Component {
public:
    Button* m_BtnSelect = nullptr;
    Label* m_TxtItemName = nullptr;
    Image* m_ImgIcon = nullptr;
    /// The lock that opens when the item is bought (hidden at rest).
    Image* m_iconLockUnlock = nullptr;
    Image* m_iconLock = nullptr;
    SceneObject* m_SelectedObj = nullptr;
    SceneObject* m_BlockObj = nullptr;
    ItemShopType m_ItemShopType = ItemShopType::Theme;
    int m_Index = 0;

    /// Stores the index and kind, shows the picture and name and binds the select button.
    void OnInit(int index, ItemShopType type, const std::string& name, const Sprite& icon);
    /// The select button's action.
    void OnSelected();
    /// The shade while not owned, the frame while selected; only an owned item not in use can
    /// be chosen.
    void OnUpdateData(bool isUnlocked, bool isSelected);
    void DestroyItem();
};

/// The kind's name as scripts and the state JSON spell it ("Theme", "Background", "Trail").
const char* ItemShopTypeName(ItemShopType type);

}  // namespace vyr
