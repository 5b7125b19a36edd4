#pragma once

#include <cstdint>
#include <string>

#include "framework/_BaseBehaviour.h"
#include "gameplay/HelperType.h"
#include "platform/render/Sprite.h"

namespace vyr {

class Button;
class GamePlayGroup;
class Image;
class Label;
class SceneObject;

/// The display and click handling of one helper button of the in-game screen: the player's
/// stock as a count badge (or a "+" badge when empty), the usable or unusable icon, and a
/// click that spends one helper and starts it, or, with an empty stock, opens the add-helper
/// popup. The in-game screen decides when the button is usable. Main thread only.
class BaseHelper : public _BaseBehaviour {
public:
    HelperType helperType = HelperType::Clear;
    Button* button = nullptr;
    /// Shown when the stock is 0 or less.
    SceneObject* plusIcon = nullptr;
    /// Shown when the stock is above 0.
    SceneObject* countIcon = nullptr;
    Label* countText = nullptr;
    /// Shows `availableSprite` or `unAvailableSprite`.
    Image* helperIcon = nullptr;
    Sprite availableSprite;
    Sprite unAvailableSprite;
    /// What the add-helper popup shows for this helper.
    Sprite helperPopupIcon;
    std::string helperPopupText;

    /// The stock as last loaded.
    int UseCount() const { return m_UseCount; }
    void SetUseCount(int useCount) { m_UseCount = useCount; }

    /// UseCount = the player's stock of `helperType`.
    void LoadHelperCount();
    /// Badges and count text follow UseCount.
    void UpdateCountText();
    /// LoadHelperCount, then UpdateCountText.
    void UpdateHelperUI();
    /// The button's own switch, and the icon to match (at its native size).
    void SetButtonInteractable(bool interactable);
    /// The player's stock of `helperType` minus one, saved.
    void UpdateHelperCount();

    /// The click: on the helper whose pick is waiting, cancels that pick (the helper goes back
    /// to the stock); otherwise ignored while a fruit is being picked; with an empty stock the
    /// add-helper popup opens and nothing is spent; otherwise one helper is spent and started.
    void OnButtonClick();
    /// Starts the effect on the play field and reports the use ("use_item").
    void OnHelperUse();
    /// Sets the add-helper popup up for this helper and opens it, when one is registered.
    void OnShowAddHelperPopup();

    /// Loads and shows the count and binds the click.
    void Start() override;

    /// This helper's pick is armed and waits for a fruit.
    bool IsArmedPick() const;

private:
    bool IsPickPending() const;
    GamePlayGroup* Field() const;

    int m_UseCount = 0;
};

}  // namespace vyr
