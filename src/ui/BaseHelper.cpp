/*
 * Links a helper button to two counts: the player's stored stock and a local copy that drives the
 * badges and the click decision. Loading copies the stock into the local count; a click with
 * helpers left lowers both, refreshes the badges and then starts the effect on the play field. A
 * click with none left asks for the add-helper popup instead. After the stock changes elsewhere,
 * UpdateHelperUI must run, or the button goes on deciding by the old count.
 */
#include "ui/BaseHelper.h"

#include <string>

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/HelperStock.h"
#include "ui/IAddHelperPopup.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// The play field gains one entry point for every helper with the helpers' feature; until then
// only the Clear effect, which the core rules use too, exists.
template <class Field>
bool FieldOffers(HelperType type) {
    // The test depends on the template parameter, so a field class without OnUseHelper gives false
    // here; in a plain function the missing member would be a compile error.
    if constexpr (requires(Field & f) { f.OnUseHelper(type); }) {
        return true;
    } else {
        return type == HelperType::Clear;
    }
}

template <class Field>
void FieldUse(Field& field, HelperType type) {
    // Probes for the same member as FieldOffers, so the two agree on which helpers do something.
    if constexpr (requires { field.OnUseHelper(type); }) {
        field.OnUseHelper(type);
    } else if (type == HelperType::Clear) {
        field.OnClearHelperUse();
    }
}

}  // namespace

bool PlayFieldOffersHelper(HelperType type) {
    return FieldOffers<GamePlayGroup>(type);
}

void BaseHelper::Start() {
    LoadHelperCount();
    UpdateCountText();
    if (!button) return;
    // Clearing first keeps one click from spending two helpers if binding runs again.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnButtonClick(); });
}

void BaseHelper::LoadHelperCount() {
    PlayerSecret* player = PlayerData();
    const int32_t* stock = player ? HelperStock(*player, helperType) : nullptr;
    // No player data, or no stock for this kind, counts as an empty stock.
    m_UseCount = stock ? *stock : 0;
}

void BaseHelper::UpdateCountText() {
    if (plusIcon) plusIcon->SetActive(m_UseCount <= 0);
    if (countIcon) countIcon->SetActive(m_UseCount > 0);
    if (countText) countText->SetText(std::to_string(m_UseCount));
}

void BaseHelper::UpdateHelperUI() {
    LoadHelperCount();
    UpdateCountText();
}

void BaseHelper::SetButtonInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    if (!helperIcon) return;
    helperIcon->sprite = interactable ? availableSprite : unAvailableSprite;
    // Must follow the sprite change, as the size is taken from the sprite now set.
    helperIcon->SetNativeSize();
}

void BaseHelper::UpdateHelperCount() {
    PlayerSecret* player = PlayerData();
    // Writes through the pointer into the player's data, with no lower limit and without touching
    // the local count; OnButtonClick has checked and lowered that already.
    if (int32_t* stock = player ? HelperStock(*player, helperType) : nullptr) *stock -= 1;
}

bool BaseHelper::IsPickPending() const {
    const ScreenInGame* screen = UIGroup::GetScreen<ScreenInGame>();
    return screen && screen->IsPickPanelShown();
}

void BaseHelper::OnButtonClick() {
    if (IsPickPending()) return;
    if (m_UseCount <= 0) {
        OnShowAddHelperPopup();
        return;
    }
    // Spending a helper whose effect this build lacks would take it from the player for nothing.
    if (!PlayFieldOffersHelper(helperType) || !Pool::Has<GamePlayGroup>() || !GamePlay()) return;
    // With a stock of 3, the local count, the player's stock and the label all read 2 before the
    // effect starts.
    m_UseCount -= 1;
    UpdateHelperCount();
    UpdateCountText();
    OnHelperUse();
}

// Spends nothing itself, so calling it directly gives the effect for free.
void BaseHelper::OnHelperUse() {
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr;
    if (!field) return;
    FieldUse(*field, helperType);
}

void BaseHelper::OnShowAddHelperPopup() {
    if (!Pool::Has<IAddHelperPopup>()) return;
    IAddHelperPopup* popup = Pool::Get<IAddHelperPopup>();
    if (!popup) return;
    popup->SetupPopupPanel(helperType, helperPopupIcon, helperPopupText);
    popup->ShowPopup();
}

}  // namespace vyr
