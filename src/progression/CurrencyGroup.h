#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Sprite.h"
#include "progression/CurrencyType.h"
#include "ui/ICurrencyGroup.h"

namespace vyr {

class Button;
class Camera;
class EffectCurrencyClaim;
class Label;
class RectTransform;

/// One counter of a displayed currency (in the top currency bar, or on a screen): its icon,
/// its count as read from player data, its add button, and the fly-in effect that animates a
/// gain into it. The count is never kept here: every refresh reads the live player record.
/// Main thread only.
class CurrencyGroup : public _BaseBehaviour, public ICurrencyGroup {
public:
    CurrencyType currencyType = CurrencyType::Ticket;
    Sprite currencyIconSprite;
    /// The counter text.
    Label* currencyCountTMP = nullptr;
    /// The fly-in (found below the group on first use when the scene sets none).
    ::vyr::EffectCurrencyClaim* m_EffectCurrencyClaim = nullptr;
    /// The counter's icon: where flying icons land.
    RectTransform* transCurrencyIcon = nullptr;
    /// For hammers it opens the helpers' story popup (when there is one and it is not open).
    Button* addButton = nullptr;

    /// Copies the type and icon into the effect and binds the add button.
    void Awake() override;
    /// Shows the stored count (unless an effect is counting up).
    void OnEnable() override;
    /// Shows the stored count once the player record is loaded.
    void Start() override;

    /// The counter = the stored count of its currency, as plain decimal text.
    void UpdateCurrency() override;
    /// The fly-in from a world point of the main camera (world units; without a main camera
    /// the point is taken in the canvas's own space). At its end the counter shows the stored
    /// count, then `onComplete` runs.
    void SpawnEffectFromUIWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                   std::function<void()> onComplete, float delay) override;
    /// The same from a world point seen by `fromCamera`, placed where `toCamera` shows the
    /// same viewport point.
    void SpawnEffectFromDifferentCameraWorldPos(Camera* fromCamera, Camera* toCamera, Vec3 worldPos,
                                                int addAmount, int endAmount,
                                                std::function<void()> onComplete, float delay);
    /// The fly-in from (x, y) in the effect container's space to the counter's icon.
    void EffectCurrencyClaim(float x, float y, int moneyAdd, int endMoney,
                             std::function<void()> callback, float delay);
    void OnAddButtonClick();
    /// No fly-in is running.
    bool AnimCompleted() const;

    /// The effect of this group (found on first use), or null.
    ::vyr::EffectCurrencyClaim* Effect();
    /// A point of the main camera's world in the effect container's space.
    Vec2 ContainerPointOfWorld(Vec3 worldPos);

private:
    Vec2 ContainerPointOfScreen(Vec2 screenPoint);
    Vec2 LandingPoint();
};

}  // namespace vyr
