#pragma once

#include "ui/ScreenUI.h"

namespace vyr {

class Button;
class Label;

/// The level-up announcement, which no flow of the game opens (survival levels are never
/// raised by play); kept complete. Shows the next survival level; closing asks for an
/// interstitial (unless the first level blocks ads) and pushes "click_close_level". Hiding it
/// on an even level from 2 up changes the container's shape when shapes are switched on.
/// Main thread only.
class PopupLevelUp : public ScreenUI {
public:
    Button* closeButton = nullptr;
    /// The player's `currentLevelSurvival` + 1.
    Label* levelupTmp = nullptr;

    void Awake() override;
    void Show() override;
    /// ScreenUI::Hide; then, when it did hide, the shape change of even levels.
    void Hide() override;
    void OnCloseButtonClick();
};

}  // namespace vyr
