#pragma once

#include <functional>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "progression/CurrencyType.h"

namespace vyr {

class Label;
class RectTransform;
class SceneObject;

/// The fly-in of a gain: icons of the currency burst out around a point and fly one after
/// the other into the counter, which counts up as they land and ends on the final amount.
/// Positions are anchored positions in the space of the container `EffectCurrency` (canvas
/// units, from its centre). One effect runs at a time: a new one first completes the running
/// one (its icons land and its callback runs). Whatever ends an effect (completion, a kill of
/// its tweens, a new effect), the container is hidden, `AnimCompleted` is true again and the
/// counter shows a final amount. Main thread only.
class EffectCurrencyClaim : public Component {
public:
    /// The pool of flying icons (children of `EffectCurrency`, centre-anchored).
    std::vector<RectTransform*> effectCurrency;
    /// The container of the icons, shown only while an effect runs.
    SceneObject* EffectCurrency = nullptr;
    /// Kept for the scene; no behaviour reads it.
    float velocityCurrencyMove = 10.0f;
    /// Seconds over which the icons leave one after the other (before doubling, see SpawnEffect).
    float allTimeSpawn = 0.3f;
    /// Copied from the group when the group is created.
    CurrencyType currencyType = CurrencyType::Ticket;
    Sprite currencyIconSprite;

    /// No effect is running (true before the first one too).
    bool AnimCompleted() const { return m_AnimCompleted; }

    /// Plays the fly-in of `addAmount` from `posSpawn` to `posEnd`, counting `txtMainCurrency`
    /// up from endAmount - addAmount to `endAmount`; then `callback`. Icon i of n (n = the
    /// smaller of the pool and addAmount) leaves after (allTimeSpawn / n x i + delay) x 2 +
    /// 0.2 s of scatter and adds addAmount / n (whole) when it lands. A gain <= 0 only runs the
    /// callback, at once; with an empty pool the counter jumps to `endAmount` and the callback
    /// runs at once. Seconds of game time.
    void SpawnEffect(Vec2 posSpawn, Label* txtMainCurrency, Vec2 posEnd, int addAmount,
                     int endAmount, std::function<void()> callback, float delay);
    /// A point around `posSpawn`: x within 300 and y within 150 canvas units of it.
    Vec2 PosRandomSpawnRuby(Vec2 posSpawn) const;
    /// The running effect's sequence (empty when idle); its id is the currency's number.
    Sequence RunningSequence() const { return m_Sequence; }

    void OnDestroy() override;

private:
    void ShowCount(Label* label, int value) const;
    void Settle(Label* label, int shown);

    Sequence m_Sequence;
    bool m_AnimCompleted = true;
};

}  // namespace vyr
