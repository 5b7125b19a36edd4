/*
 * Builds the popup that offers to keep playing for a video, with a countdown ring, a continue
 * button and a way to decline. The popup component is added early, because the backdrop, card,
 * ring, seconds label and buttons are stored in its fields as they are created. The contents hang
 * under the card, so they move with it, and the whole tree is left inactive for other code to
 * show.
 */
#include <string>

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/ResultSprites.h"
#include "ui/PopupContinue.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

constexpr float CARD_Y = 40.0f;
constexpr float PROMPT_Y = 318.0f;
constexpr float PROMPT_FONT = 44.0f;
constexpr float RING_Y = 58.0f;
constexpr float SECONDS_FONT = 150.0f;
constexpr float BUTTON_Y = -250.0f;
constexpr float DECLINE_Y = -400.0f;
constexpr float DECLINE_FONT = 46.0f;
constexpr Vec2 DECLINE_SIZE{420.0f, 90.0f};

/// The countdown: the track, the fill sweeping from twelve o'clock, the dial and the seconds.
void BuildRing(PopupContinue& popup, SceneObject& card) {
    const ResultSprites& art = ResultSprites::Get();
    // Later siblings are drawn over earlier ones, so the track, fill, dial and seconds must be
    // created in this order.
    Picture(card, "RingTrack", {0.0f, RING_Y}, art.ringTrack);
    Image* fill = Picture(card, "RingFill", {0.0f, RING_Y}, art.ringFill);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->fillOrigin = static_cast<int>(Origin360::Top);
    fill->fillClockwise = true;
    fill->raycastTarget = false;
    Picture(card, "Dial", {0.0f, RING_Y}, art.dial)->raycastTarget = false;
    popup.countdownFillImage = fill;
    // The starting text comes from the popup's own countdownTime, cut to whole seconds: 5.9 would
    // read "5".
    popup.countDownText = Caption(
        card, "Seconds", {0.0f, RING_Y + 6.0f}, {DIAL_DIAMETER, DIAL_DIAMETER},
        std::to_string(static_cast<int>(popup.countdownTime)), SECONDS_FONT, palette::TEXT_DARK);
}

}  // namespace

PopupContinue* BuildPopupContinue(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupContinue>();
    popup->blackPanel = Backdrop(root);
    SceneObject* card = Card(root, art.continueCard, CARD_Y);
    popup->mainPanel = card;
    Ribbon(*card, art.titleContinue, CONTINUE_CARD.y);
    // The text box is 80 units narrower than the card, leaving 40 on either side.
    Caption(*card, "Prompt", {0.0f, PROMPT_Y}, {CONTINUE_CARD.x - 80.0f, 70.0f},
            "Watch a video to keep playing!", PROMPT_FONT, palette::TEXT_SOFT);
    BuildRing(*popup, *card);
    popup->continueButton =
        PictureButton(*card, "BtnContinue", {0.0f, BUTTON_Y}, art.continueButton);
    popup->btnClose = TextButton(*card, "BtnNoThanks", {0.0f, DECLINE_Y}, DECLINE_SIZE, "No thanks",
                                 DECLINE_FONT);
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
