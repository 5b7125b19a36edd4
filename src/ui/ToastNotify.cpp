/*
 * Shows a short text notice that animates and then hides itself. Show first finds a vertical shift
 * that keeps the whole rise off the front screen's buttons, then builds one sequence of fade, move
 * and growth whose completion calls Hide. The shift is worked out in screen pixels and converted
 * back to canvas units at the end. The label and the canvas group are looked up again at each use,
 * and the text is kept in the label itself.
 */
#include "ui/ToastNotify.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizationWrapper.h"

namespace vyr {

Label* ToastNotify::TextLabel() const {
    return Owner().GetComponentInChildren<Label>(true);
}

CanvasGroup* ToastNotify::Group() const {
    return Owner().GetComponent<CanvasGroup>();
}

ToastNotify& ToastNotify::SetContent(const std::string& content) {
    if (Label* label = TextLabel()) label->SetText(content);
    return *this;
}

std::string ToastNotify::Content() const {
    const Label* label = TextLabel();
    return label ? label->text : std::string();
}

void ToastNotify::ShowAdsNotReady() {
    SetContent(LocalizationWrapper::Get(ADS_NOT_READY)).Show();
}

void ToastNotify::Show() {
    if (IsShowing()) return;
    BaseToast::Show();
    Transform& transform = Owner().transform;
    // The position is zeroed before measuring, because the last run left the toast raised by its
    // shift plus RISE.
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    const float shift = ClearOfFrontButtons();
    transform.SetLocalPosition({0.0f, shift, 0.0f});
    // Each toast grows from its own size, not from where the last one ended.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    CanvasGroup* group = Group();
    auto setAlpha = [this](float alpha) {
        if (CanvasGroup* g = Group()) g->alpha = alpha;
    };
    if (group) group->alpha = 0.0f;
    m_Sequence = Sequence::Create({.target = this, .onComplete = [this] { Hide(); }});
    m_Sequence.Append(Tween::FromTo<float>(setAlpha, 0.0f, 1.0f, FADE_SECONDS,
                                           {.ease = EaseType::InOutQuad, .target = this}));
    m_Sequence.Join(Tween::LocalMove(transform, {0.0f, shift + RISE, 0.0f}, FADE_SECONDS,
                                     {.ease = EaseType::InOutQuad}));
    // The growth is the longest part and sets the length of the sequence: after the 0.5 s fade the
    // toast stays fully visible for another 0.7 s before Hide runs.
    m_Sequence.Join(Tween::Scale(transform, GROWTH, SHOW_SECONDS, {.ease = EaseType::OutQuad}));
}

namespace {

// Screen pixels kept between the toast and a button it steers clear of.
constexpr float CLEARANCE = 12.0f;

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The screen rectangles of the active, interactable buttons of the screen in front.
std::vector<Rect> FrontButtons() {
    std::vector<Rect> rects;
    // Each missing link on the way to the front screen gives an empty list, which leaves just the
    // screen edges to respect.
    if (!Pool::Has<GamePlayGroup>()) return rects;
    const GamePlayGroup* field = Pool::Get<GamePlayGroup>();
    Component* front = field ? field->GameState.Get() : nullptr;
    if (!front) return rects;
    for (Button* button : front->Owner().GetComponentsInChildren<Button>()) {
        if (!button->IsInteractable()) continue;
        if (const auto* rect = button->Owner().GetComponent<RectTransform>())
            rects.push_back(rect->ScreenRect());
    }
    return rects;
}

}  // namespace

float ToastNotify::ClearOfFrontButtons() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) return 0.0f;
    const Rect self = rect->ScreenRect();
    const float units = rect->LayoutRect().h;
    if (self.h <= 0.0f || units <= 0.0f) return 0.0f;
    // A toast 150 pixels tall on screen and 100 units tall in layout gives 1.5 pixels per unit, so
    // a rise of 100 units covers 150 pixels.
    const float pixelsPerUnit = self.h / units;
    // Where the toast passes: from its place up to the end of its rise (screen y grows down).
    const float rise = RISE * pixelsPerUnit;
    const Rect path{self.x, self.y - rise, self.w, self.h + rise};
    const std::vector<Rect> buttons = FrontButtons();
    // Takes a move in pixels, positive upwards. A place also counts as blocked when the path would
    // leave the top or bottom of the screen.
    auto clear = [&](float up) {
        const Rect moved{path.x, path.y - up, path.w, path.h};
        if (moved.y < 0.0f || moved.y + moved.h > float(Screen::Height())) return false;
        return std::none_of(buttons.begin(), buttons.end(),
                            [&](const Rect& b) { return Overlaps(moved, b); });
    };
    if (clear(0.0f)) return 0.0f;
    // Just above or just below one of the buttons, whichever is the smallest move.
    std::vector<float> moves;
    for (const Rect& b : buttons) {
        // With a path from y 300 to 500 and a button from 450 to 550, the move above is 500 - 450
        // + 12 = 62, which ends the path at 438. The move below is 300 - 550 - 12 = -262, which
        // starts it at 562.
        moves.push_back(path.y + path.h - b.y + CLEARANCE);
        moves.push_back(path.y - (b.y + b.h) - CLEARANCE);
    }
    std::sort(moves.begin(), moves.end(),
              [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    // The list is sorted by distance, so the first free place is the nearest. Each candidate is
    // tested against all buttons, since avoiding one may run into another.
    for (float up : moves) {
        if (clear(up)) return up / pixelsPerUnit;
    }
    // No candidate is free, so the toast stays at its layout place even though it covers a button
    // or leaves the screen.
    return 0.0f;
}

void ToastNotify::Hide() {
    // Stops a sequence that is still running when the toast is hidden early, so it does not go on
    // animating a hidden toast.
    if (m_Sequence.IsAlive()) m_Sequence.Kill();
    BaseToast::Hide();
}

void ToastNotify::OnDestroy() {
    if (Pool::Has<IToastNotify>() && Pool::Get<IToastNotify>() == this) {
        Pool::Set(&typeid(IToastNotify), nullptr);
    }
}

}  // namespace vyr
