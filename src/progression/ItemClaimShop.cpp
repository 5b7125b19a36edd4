/*
 * Runs a timed card flip that ends with a claim button. ShowEffect resets everything, fills in the
 * picture and texts, then starts the Reveal routine, whose id is kept so that a reset can stop it
 * halfway. The active state of the objects doubles as the state of the reveal: it is showing while
 * the root is active and claimable once the button is active too. A claim closes the reveal before
 * it runs the callback given to OnInit.
 */
#include "progression/ItemClaimShop.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

namespace {

constexpr float START_Y = -2000.0f;
constexpr float TURN_DELAY = 0.1f;

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetScaleX(SceneObject* object, float x) {
    if (object) object->transform.SetLocalScale({x, 1.0f, 1.0f});
}

}  // namespace

void ItemClaimShop::Awake() {
    // The size has to be taken before ShowEffect resizes the icon, or later pictures would be
    // fitted to an earlier picture instead of the box. A positive width that is already set is
    // kept.
    if (m_ImgIcon && sizeDefaultIcon.x <= 0.0f) {
        if (auto* rect = m_ImgIcon->Owner().GetComponent<RectTransform>()) {
            sizeDefaultIcon = rect->sizeDelta;
        }
    }
}

void ItemClaimShop::OnInit(std::function<void()> callback) {
    // The callback is stored even without a button, and stays in place for later claims until
    // OnInit replaces it.
    m_Callback = std::move(callback);
    if (!m_BtnClaim) return;
    m_BtnClaim->onClick.RemoveAllListeners();
    m_BtnClaim->onClick.AddListener([this] { OnClaim(); });
}

void ItemClaimShop::OnResetAll() {
    // The routine is stopped before the objects are put back, since it would otherwise go on to
    // show the item and button over the reset state.
    if (m_Reveal != 0) StopRoutine(m_Reveal);
    m_Reveal = 0;
    if (m_RectItem) {
        m_RectItem->anchoredPosition = {m_RectItem->anchoredPosition.x, START_Y};
        // A reveal stopped in mid-turn can leave the card narrowed, so its full width is restored.
        SetScaleX(&m_RectItem->Owner(), 1.0f);
    }
    SetShown(m_BtnClaim ? &m_BtnClaim->Owner() : nullptr, false);
    SetShown(m_EffectObj, false);
    SetShown(m_EffectObj2, false);
    SetShown(m_LockObj, true);
    SetShown(m_ItemObj, false);
    SetShown(m_AllItem, false);
}

void ItemClaimShop::ShowEffect(const Sprite& sprIcon, const std::string& name,
                               const std::string& type, float posY, int /*typeItem*/,
                               int /*itemIndex*/, bool isActiveEffect) {
    // Starting from rest lets a second call replace a reveal that is still playing.
    OnResetAll();
    if (m_ImgIcon) {
        m_ImgIcon->sprite = sprIcon;
        // The picture fits the box, whatever its own proportions.
        if (auto* rect = m_ImgIcon->Owner().GetComponent<RectTransform>();
            rect && sprIcon.IsValid() && sizeDefaultIcon.x > 0.0f) {
            const Vec2 native = sprIcon.WorldSize();
            // The smaller ratio keeps the whole picture inside the box. A 400 x 100 picture in a
            // 200 x 100 box gets min(0.5, 1) = 0.5 and becomes 200 x 50; a 50 x 50 one is enlarged
            // to 100 x 100.
            const float fit = std::min(sizeDefaultIcon.x / native.x, sizeDefaultIcon.y / native.y);
            rect->sizeDelta = {native.x * fit, native.y * fit};
        }
    }
    if (m_TxtName) m_TxtName->SetText(name);
    if (category) category->SetText(type);
    SetShown(m_AllItem, true);
    m_Reveal = StartRoutine(Reveal(posY, isActiveEffect));
}

// The turn is faked by scaling the card's width to 0 and back. With m_TimeEffect = 0.3 the card
// rises from 0 s, starts to narrow at 0.4 s, swaps lock for item at 0.6 s, widens from 0.7 s and
// offers the claim button at 1.0 s.
Routine ItemClaimShop::Reveal(float posY, bool isActiveEffect) {
    SceneObject* card = m_RectItem ? &m_RectItem->Owner() : nullptr;
    if (m_RectItem) {
        RectTransform* rect = m_RectItem;
        Tween::FromTo<float>(
            [rect](float y) {
                rect->anchoredPosition = {rect->anchoredPosition.x, y};
            },
            START_Y, posY, m_TimeEffect, {.target = rect});
    }
    const float t = m_TimeEffect;
    co_await WaitSeconds{t + TURN_DELAY};
    if (card) Tween::Scale(card->transform, Vec3{0.0f, 1.0f, 1.0f}, t);
    co_await WaitSeconds{t - TURN_DELAY};
    // Turned edge-on: the lock gives way to the item.
    SetShown(m_LockObj, false);
    SetShown(m_ItemObj, true);
    co_await WaitSeconds{TURN_DELAY};
    if (card) Tween::Scale(card->transform, Vec3{1.0f, 1.0f, 1.0f}, t);
    co_await WaitSeconds{t};
    SetShown(m_BtnClaim ? &m_BtnClaim->Owner() : nullptr, true);
    SetShown(m_EffectObj, isActiveEffect);
    SetShown(m_EffectObj2, isActiveEffect);
    // Zero means no routine is running, so a later reset does not try to stop one that has ended.
    m_Reveal = 0;
}

bool ItemClaimShop::IsShowing() const {
    return m_AllItem && m_AllItem->ActiveSelf();
}

bool ItemClaimShop::IsClaimable() const {
    return IsShowing() && m_BtnClaim && m_BtnClaim->Owner().ActiveSelf();
}

void ItemClaimShop::OnClaim() {
    // The check makes a repeated click harmless, because the first claim has already hidden the
    // button.
    if (!IsClaimable()) return;
    // The reset comes before the callback, so a callback that opens another reveal does not have
    // it closed again.
    OnResetAll();
    if (m_Callback) m_Callback();
}

}  // namespace vyr
