/*
 * Builds one tween sequence per gain, in which pooled icons scatter from a point, fly to the
 * counter and raise its number as they land. SpawnEffect finishes any running sequence before it
 * reuses the icons, then schedules two moves and a landing callback for each icon. Completion and
 * an early kill both end in Settle, which hides the icons, fixes the number and marks the effect
 * idle. The sequence's callbacks hold weak references, because the component, label or icons may
 * disappear during the flight.
 */
#include "progression/EffectCurrencyClaim.h"
#include "framework/GameSound.h"
#include "ui/NumberFormatter.h"

#include <algorithm>
#include <memory>

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"

namespace vyr {

namespace {

// These are half-widths: an icon scatters up to this far to either side of the spawn point.
constexpr float SCATTER_X = 300.0f;
constexpr float SCATTER_Y = 150.0f;
constexpr float LAND_TIME = 0.1f;
// Each later icon flies this much longer: icon 0 takes 0.1 s to reach the counter and icon 4 takes
// 0.2 s.
constexpr float LAND_STAGGER = 0.025f;

// Both accessors go through the weak reference, so an icon destroyed in mid-move is neither read
// nor written.
Tween MoveAnchored(RectTransform& icon, Vec2 to, float time) {
    WeakRef<RectTransform> ref(&icon);
    return Tween::To<Vec2>([ref] { return ref ? ref->anchoredPosition : Vec2{}; },
                           [ref](Vec2 v) {
                               if (RectTransform* r = ref.Get()) r->anchoredPosition = v;
                           },
                           to, time, {.ease = EaseType::OutQuad, .target = &icon.Owner()});
}

void Hide(RectTransform* icon) {
    if (icon) icon->Owner().SetActive(false);
}

}  // namespace

Vec2 EffectCurrencyClaim::PosRandomSpawnRuby(Vec2 posSpawn) const {
    return {posSpawn.x + Random::Range(-SCATTER_X, SCATTER_X),
            posSpawn.y + Random::Range(-SCATTER_Y, SCATTER_Y)};
}

void EffectCurrencyClaim::ShowCount(Label* label, int value) const {
    if (label) label->SetText(NumberFormatter::FormatMoney(value, false));
}

// The one resting state shared by completion, an early kill and an empty pool. The value to show
// is passed in because these endings do not agree on it.
void EffectCurrencyClaim::Settle(Label* label, int shown) {
    for (RectTransform* icon : effectCurrency) Hide(icon);
    if (EffectCurrency) EffectCurrency->SetActive(false);
    ShowCount(label, shown);
    m_AnimCompleted = true;
}

void EffectCurrencyClaim::OnDestroy() {
    if (m_Sequence.IsAlive()) m_Sequence.Kill();
}

void EffectCurrencyClaim::SpawnEffect(Vec2 posSpawn, Label* txtMainCurrency, Vec2 posEnd,
                                      int addAmount, int endAmount, std::function<void()> callback,
                                      float delay) {
    // This returns before the running flight is touched, so an empty gain neither interrupts it
    // nor changes the counter.
    if (addAmount <= 0) {
        if (callback) callback();
        return;
    }
    // The icons are one pool: a flight still under way lands at once before the next starts.
    if (m_Sequence.IsAlive()) m_Sequence.Kill(true);
    // This has to follow the kill above, because landing the old flight runs Settle, which sets
    // the flag back to true.
    m_AnimCompleted = false;
    std::vector<RectTransform*> pool;
    for (RectTransform* icon : effectCurrency) {
        Hide(icon);
        if (icon) pool.push_back(icon);
    }
    // There are never more icons than units gained, so each carries at least 1: a gain of 3 with a
    // pool of 8 uses three icons.
    const int n = std::min(int(pool.size()), addAmount);
    if (n == 0) {
        // Nothing to fly: the counter still ends on the amount and the caller goes on.
        Settle(txtMainCurrency, endAmount);
        if (callback) callback();
        return;
    }
    // Whole division can leave a remainder for Settle to make up. A gain of 10 ending on 110 with
    // 4 icons has step 2: the label runs 100, 102, 104, 106, 108, and completion writes 110.
    const int step = addAmount / n;
    // The landing callbacks share this one running count, which outlives this call.
    auto shown = std::make_shared<int>(endAmount - addAmount);
    auto finished = std::make_shared<bool>(false);
    WeakRef<EffectCurrencyClaim> self(this);
    WeakRef<Label> label(txtMainCurrency);

    if (EffectCurrency) EffectCurrency->SetActive(true);
    TweenDef def;
    def.id = int(currencyType);
    def.target = this;
    // Settle runs before the callback; in the other order, an effect started from the callback
    // would have its icons hidden at once. The finished flag is set first so that a kill notice
    // following completion does not settle again.
    def.onComplete = [self, label, endAmount, finished, callback = std::move(callback)] {
        *finished = true;
        if (EffectCurrencyClaim* effect = self.Get()) effect->Settle(label.Get(), endAmount);
        if (callback) callback();
    };
    // Killed before its end (a kill of its tweens, its icons gone): no icon is left in the air
    // and the counter shows what is stored, never a count half-way up.
    def.onKill = [self, label, finished] {
        // The caller's callback is not run on this path.
        if (*finished) return;
        if (EffectCurrencyClaim* effect = self.Get()) {
            effect->Settle(label.Get(), Currencies::Get(effect->currencyType));
        }
    };
    m_Sequence = Sequence::Create(def);
    ShowCount(txtMainCurrency, *shown);
    for (int i = 0; i < n; ++i) {
        RectTransform* icon = pool[std::size_t(i)];
        // Pooled icons keep what the last flight left on them, so scale, position and sprite are
        // set before the icon is shown.
        icon->Owner().transform.SetLocalScale(Vec3::One());
        icon->anchoredPosition = posSpawn;
        if (auto* image = icon->Owner().GetComponent<Image>()) image->sprite = currencyIconSprite;
        icon->Owner().SetActive(true);
        // For n = 5, allTimeSpawn = 0.3 and no delay, icon 2 leaves at (0.06 x 2) x 2 + 0.2 = 0.44
        // s, flies for 0.15 s and lands at 0.59 s.
        const float leave = (allTimeSpawn / float(n) * float(i) + delay) * 2.0f + 0.2f;
        const float land = float(i) * LAND_STAGGER + LAND_TIME;
        // The scatter starts at time 0 for every icon and lasts until that icon leaves, so they
        // burst out together and later ones drift more slowly towards their scatter points.
        m_Sequence.Insert(0.0f, MoveAnchored(*icon, PosRandomSpawnRuby(posSpawn), leave));
        m_Sequence.Insert(leave, MoveAnchored(*icon, posEnd, land));
        WeakRef<RectTransform> arrived(icon);
        m_Sequence.InsertCallback(leave + land, [shown, step, label, arrived, i] {
            *shown += step;
            PlaySound(SoundCue::Reward, i);
            if (Label* l = label.Get()) l->SetText(NumberFormatter::FormatMoney(*shown, false));
            Hide(arrived.Get());
        });
    }
}

}  // namespace vyr
