/*
 * Connects an on-screen counter to the stored amount of its currency and to the animation that
 * flies gains into it. Both spawn methods turn a world position into a point in the effect
 * container's space and hand it to EffectCurrencyClaim, which starts the flight through the effect
 * component. While a flight runs, the effect drives the label, so the refreshes on enable and
 * start stand back. When it completes, the label is read again from the store before the caller's
 * callback runs.
 */
#include "progression/CurrencyGroup.h"
#include "ui/NumberFormatter.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"
#include "progression/EffectCurrencyClaim.h"
#include "ui/ScreenUI.h"
#include "ui/UIGroup.h"

namespace vyr {

::vyr::EffectCurrencyClaim* CurrencyGroup::Effect() {
    // The lookup repeats on later calls for as long as nothing is found, so callers must handle a
    // null result.
    if (!m_EffectCurrencyClaim) {
        // The type is written with its namespace because this class has a method of the same name,
        // which hides the class name in here.
        m_EffectCurrencyClaim = Owner().GetComponentInChildren<::vyr::EffectCurrencyClaim>(true);
    }
    // Kept in step here too, not only when the group wakes: a group on a screen that has never
    // been shown still flies its own icons and settles on its own currency.
    if (m_EffectCurrencyClaim) {
        m_EffectCurrencyClaim->currencyType = currencyType;
        m_EffectCurrencyClaim->currencyIconSprite = currencyIconSprite;
    }
    return m_EffectCurrencyClaim;
}

void CurrencyGroup::Awake() {
    Effect();
    if (addButton) {
        // Listeners are cleared first so that the button ends up with exactly this one action,
        // even if it is bound again.
        addButton->onClick.RemoveAllListeners();
        // The weak reference turns a click that arrives after the group is gone into a no-op.
        addButton->onClick.AddListener([self = WeakRef<CurrencyGroup>(this)] {
            if (self) self->OnAddButtonClick();
        });
    }
}

void CurrencyGroup::OnEnable() {
    // A counter that shows again reads the record; one counting up finishes on it anyway.
    if (AnimCompleted()) UpdateCurrency();
}

void CurrencyGroup::Start() {
    // The same guard as in OnEnable: writing the stored count during a flight would make the label
    // jump ahead of the icons still in the air.
    if (AnimCompleted()) UpdateCurrency();
}

// This does not check for a running flight. Called during one, it shows the stored count until the
// next icon lands and writes the running count over it.
void CurrencyGroup::UpdateCurrency() {
    // A type number outside the known currencies leaves the label as it is.
    if (!currencyCountTMP || !CurrencyTypeFromInt(int(currencyType))) return;
    currencyCountTMP->SetText(NumberFormatter::FormatMoney(Currencies::Get(currencyType), false));
}

bool CurrencyGroup::AnimCompleted() const {
    // A group whose effect has not been found counts as idle, so its counter still refreshes.
    return !m_EffectCurrencyClaim || m_EffectCurrencyClaim->AnimCompleted();
}

void CurrencyGroup::OnAddButtonClick() {
    // The click does nothing for the other currencies.
    if (currencyType != CurrencyType::Hammer) return;
    UIGroup* ui = UIGroup::Find();
    ScreenUI* story = ui ? ui->FindScreen("PopupStoryTutHelper") : nullptr;
    if (story && !story->Owner().ActiveSelf()) story->Show();
}

// Falls back to the zero point of the container when there is no effect, no container, no
// RectTransform or no conversion, so a flight can still be started from there.
Vec2 CurrencyGroup::ContainerPointOfScreen(Vec2 screenPoint) {
    ::vyr::EffectCurrencyClaim* effect = Effect();
    SceneObject* container = effect ? effect->EffectCurrency : nullptr;
    const RectTransform* rect = container ? container->GetComponent<RectTransform>() : nullptr;
    if (!rect) return {};
    return rect->ScreenToLocalPoint(screenPoint).value_or(Vec2{});
}

// With a main camera the point goes from world to screen and then into the container. Without one
// there is no projection, and the position is converted directly against the container's
// rectangle.
Vec2 CurrencyGroup::ContainerPointOfWorld(Vec3 worldPos) {
    if (Camera* camera = Camera::Main()) {
        return ContainerPointOfScreen(camera->WorldToScreen(worldPos.XY()));
    }
    ::vyr::EffectCurrencyClaim* effect = Effect();
    SceneObject* container = effect ? effect->EffectCurrency : nullptr;
    const RectTransform* rect = container ? container->GetComponent<RectTransform>() : nullptr;
    return rect ? UIGroup::GetLocalAnchoredPos(*rect, worldPos) : Vec2{};
}

// The target is the centre of the icon's screen rectangle: with x = 100 and w = 40 the icons head
// for screen x = 120. It is worked out when a flight is spawned, so moving the counter later does
// not redirect that flight.
Vec2 CurrencyGroup::LandingPoint() {
    if (!transCurrencyIcon) return {};
    const Rect onScreen = transCurrencyIcon->ScreenRect();
    return ContainerPointOfScreen({onScreen.x + onScreen.w * 0.5f, onScreen.y + onScreen.h * 0.5f});
}

void CurrencyGroup::SpawnEffectFromUIWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                              std::function<void()> onComplete, float delay) {
    const Vec2 local = ContainerPointOfWorld(worldPos);
    EffectCurrencyClaim(local.x, local.y, addAmount, endAmount, std::move(onComplete), delay);
}

void CurrencyGroup::SpawnEffectFromDifferentCameraWorldPos(Camera* fromCamera, Camera* toCamera,
                                                           Vec3 worldPos, int addAmount,
                                                           int endAmount,
                                                           std::function<void()> onComplete,
                                                           float delay) {
    // With either camera missing the point cannot be carried from one view to the other, so it is
    // treated as a point of the main camera.
    if (!fromCamera || !toCamera) {
        SpawnEffectFromUIWorldPos(worldPos, addAmount, endAmount, std::move(onComplete), delay);
        return;
    }
    // The viewport position is what the two cameras share: a point at the centre of the first view
    // comes out at the centre of the second, wherever each camera stands in the world.
    const Vec2 seen = toCamera->ViewportToWorld(fromCamera->WorldToViewport(worldPos.XY()));
    const Vec2 local = ContainerPointOfScreen(toCamera->WorldToScreen(seen));
    EffectCurrencyClaim(local.x, local.y, addAmount, endAmount, std::move(onComplete), delay);
}

void CurrencyGroup::EffectCurrencyClaim(float x, float y, int moneyAdd, int endMoney,
                                        std::function<void()> callback, float /*delay*/) {
    // The group is held weakly but the callback is owned, so the caller is still told if the group
    // has gone by then. The refresh comes first, so the callback finds the label already up to
    // date.
    auto done = [self = WeakRef<CurrencyGroup>(this), callback = std::move(callback)] {
        if (CurrencyGroup* group = self.Get()) group->UpdateCurrency();
        if (callback) callback();
    };
    ::vyr::EffectCurrencyClaim* effect = Effect();
    // Without an effect the completion runs at once; otherwise a caller waiting on its callback
    // would never continue.
    if (!effect) {
        done();
        return;
    }
    // The flight itself starts at once; the caller's delay is not part of it.
    effect->SpawnEffect({x, y}, currencyCountTMP, LandingPoint(), moneyAdd, endMoney,
                        std::move(done), 0.0f);
}

}  // namespace vyr
