/*
 * Keeps one helper button in step with the player's stock and turns its clicks into a cancelled
 * pick, a popup or a started helper. The stock is copied into m_UseCount, which the badges and the
 * click decision read, so a stock changed elsewhere shows only after UpdateHelperUI. A click that
 * spends lowers the copy and the stock together before the effect starts.
 */
#include "ui/BaseHelper.h"

#include <string>

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/HelperStock.h"
#include "gameplay/tracking/HelperEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/IGameAnalytics.h"
#include "ui/IAddHelperPopup.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

void BaseHelper::Start() {
    LoadHelperCount();
    UpdateCountText();
    if (!button) return;
    // Drops every earlier listener, so one press cannot spend two helpers.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnButtonClick(); });
}

void BaseHelper::LoadHelperCount() {
    PlayerSecret* player = PlayerData();
    // Without player data, or for a type that names no kind, the count is 0 and a click leads to
    // the popup.
    const int32_t* stock = player ? HelperStock(*player, helperType) : nullptr;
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
    // Follows the sprite change, since the size is taken from the sprite now set.
    helperIcon->SetNativeSize();
}

void BaseHelper::UpdateHelperCount() {
    AddHelperStock(helperType, -1);
}

GamePlayGroup* BaseHelper::Field() const {
    return Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr;
}

bool BaseHelper::IsPickPending() const {
    const ScreenInGame* screen = UIGroup::GetScreen<ScreenInGame>();
    return screen && screen->IsPickPanelShown();
}

bool BaseHelper::IsArmedPick() const {
    const GamePlayGroup* field = Field();
    return field && field->inScreenHelperChooseFruit && field->CurrentHelperType() == helperType;
}

// The armed pick is tested first, because the pending-pick test after it would swallow the click
// while the pick panel is shown.
void BaseHelper::OnButtonClick() {
    // The armed helper pressed again: the player changed their mind.
    if (IsArmedPick()) {
        Field()->CancelHelperPick();
        return;
    }
    if (IsPickPending()) return;
    if (m_UseCount <= 0) {
        OnShowAddHelperPopup();
        return;
    }
    // Checked before spending: OnHelperUse does nothing without a field, and the helper would be
    // lost.
    if (!Field()) return;
    // The copy and the stock each drop by one: from 1 the copy becomes 0, so the "+" badge
    // replaces the count.
    m_UseCount -= 1;
    UpdateHelperCount();
    UpdateCountText();
    OnHelperUse();
}

void BaseHelper::OnHelperUse() {
    GamePlayGroup* field = Field();
    if (!field) return;
    field->OnUseHelper(helperType);
    if (IGameAnalytics* hub = Services<IGameAnalytics>()) {
        hub->PushEvent(tracking::UseHelper(HelperTypeName(helperType)));
    }
}

void BaseHelper::OnShowAddHelperPopup() {
    if (!Pool::Has<IAddHelperPopup>()) return;
    IAddHelperPopup* popup = Pool::Get<IAddHelperPopup>();
    if (!popup) return;
    popup->SetupPopupPanel(helperType, helperPopupIcon, helperPopupText);
    popup->ShowPopup();
}

}  // namespace vyr
