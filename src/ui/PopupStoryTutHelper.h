#pragma once

#include "ui/BasePopup.h"

namespace vyr {

class Button;

/// The story of the helpers (what each does and how hammers are won), opened from the hammer
/// counter's "+" and the album. Its play button closes it and starts a new game
/// ("GamePlay.NEW_GAME"); the close button only closes it. Main thread only.
class PopupStoryTutHelper : public BasePopup {
public:
    Button* playButton = nullptr;

    void Awake() override;
    void OnPlayClick();
};

}  // namespace vyr
