/*
 * Chooses the image's sprite by the button's interactable state, once both pointers are set.
 */
#include "ui/InteractableSprite.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vyr {

void InteractableSprite::Refresh() {
    if (!button || !image) return;
    image->sprite = button->IsInteractable() ? enabledSprite : disabledSprite;
}

}  // namespace vyr
