/*
 * Builds the consent gate in code: a canvas with backdrop, spinner and panel, plus the controller
 * that gets pointers to them. It only creates and wires; nothing here handles a click or decides
 * when to ask. The gate is left hidden at the end, so showing it is up to the controller.
 */
#include "scene/ConsentLayout.h"

#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/UiNodes.h"
#include "services/ConsentController.h"
#include "services/ServicesConfig.h"

namespace vyr {

namespace {

using namespace ui_nodes;

// Above the ads and the toasts: nothing else is up while consent is asked.
constexpr int CONSENT_SORTING_ORDER = 2000;
constexpr Vec2 PANEL_SIZE{900.0f, 1100.0f};
// The three buttons sit 140 units apart in y, so a height of 130 leaves a gap of 10; a taller
// button needs new positions in `BuildConsentGate`.
constexpr Vec2 BUTTON_SIZE{640.0f, 130.0f};

Button* TextButton(SceneObject& parent, const char* name, float y, Color fill,
                   const std::string& text, Color textColor) {
    SceneObject* node = Node(parent, name, CENTER, {0.0f, y}, BUTTON_SIZE);
    Image* image = ColorImage(*node, fill);
    auto* button = node->AddComponent<Button>();
    // The image is the button's target graphic, and the label stretched over it takes no raycasts,
    // so a press on the text lands on the button's own image.
    button->SetTargetGraphic(image);
    SceneObject* label = Stretch(*node, "Text");
    Text(*label, text, 54.0f, textColor)->raycastTarget = false;
    return button;
}

}  // namespace

void BuildConsentGate(SceneObject& root, const ConsentPanelTexts& texts,
                      const std::vector<Component*>& paused) {
    Scene& scene = root.GetScene();
    SceneObject* canvasObject = scene.CreateObject("ConsentCanvas", &root);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = CONSENT_SORTING_ORDER;
    canvasObject->AddComponent<RectTransform>()->StretchToParent();
    ColorImage(*Stretch(*canvasObject, "Backdrop"), palette::DIM_OVERLAY);

    SceneObject* spinner = Node(*canvasObject, "Loading", CENTER, {}, {140.0f, 140.0f});
    // Takes no raycasts, so the spinner never catches a press itself.
    ColorImage(*spinner, palette::ORANGE)->raycastTarget = false;

    SceneObject* panel = Node(*canvasObject, "ConsentPanel", CENTER, {}, PANEL_SIZE);
    ColorImage(*panel, palette::PANEL_FILL);
    TextNode(*panel, "Title", CENTER, {0.0f, 420.0f}, {820.0f, 120.0f}, texts.title, 64.0f,
             palette::TEXT_DARK);
    Label* message = TextNode(*panel, "Message", CENTER, {0.0f, 110.0f}, {800.0f, 460.0f},
                              texts.message, 44.0f, palette::TEXT_SOFT, false);
    message->raycastTarget = false;
    // The message is a longer text than the title and has to break into lines within its 800 unit
    // width.
    message->horizontalOverflow = HorizontalWrapMode::Wrap;

    // The controller gets its own object under `root`, beside the canvas and not inside it,
    // because the canvas is switched off below and would take a controller within it along.
    auto* controller =
        scene.CreateObject("ConsentController", &root)->AddComponent<ConsentController>();
    controller->canvasConsent = canvasObject;
    for (Component* component : paused) {
        // Null entries are skipped, so a caller may pass components that its scene does not have.
        if (component) controller->pausedWhileAsking.emplace_back(component);
    }
    controller->loadingObj = spinner;
    controller->panelConsent = panel;
    controller->btnConsentURL =
        TextButton(*panel, "BtnConsentPrivacy", -160.0f, palette::PANEL_FILL_LOW,
                   texts.privacyButton, palette::BLUE);
    controller->btnAccept = TextButton(*panel, "BtnConsentAccept", -300.0f, palette::GREEN,
                                       texts.acceptButton, palette::PANEL_FILL);
    controller->btnDecline =
        TextButton(*panel, "BtnConsentDecline", -440.0f, palette::PANEL_FILL_LOW,
                   texts.declineButton, palette::TEXT_DARK);
    // The panel is switched off separately from the canvas: turning on the canvas alone shows the
    // backdrop and spinner, and the panel needs its own activation.
    panel->SetActive(false);
    canvasObject->SetActive(false);
}

}  // namespace vyr
