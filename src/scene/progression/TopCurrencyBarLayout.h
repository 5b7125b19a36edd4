#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Template.h"
#include "progression/CurrencyType.h"

namespace vyr {

class CurrencyGroup;
class SceneObject;
class TopCurrencyBar;

/// How a currency counter looks: the full bar counter or the compact one of a screen.
struct CurrencyCounterStyle {
    bool compact = false;
    /// With a "+" button (the bar's hammer counter).
    bool addButton = false;
    /// Icons in the fly-in pool.
    int flyingIcons = 10;
};

/// A currency counter under `parent`, anchored at `anchor` + `position` (canvas units): the
/// pill, the icon, the count, the optional "+" and the fly-in with its icon pool (drawn above
/// the counter). Its count shows what is stored once it is enabled.
CurrencyGroup* BuildCurrencyCounter(SceneObject& parent, CurrencyType type, Vec2 anchor,
                                    Vec2 position, const CurrencyCounterStyle& style);

/// The top currency bar, built into `root` (a node under the UI canvas): stretched over the
/// safe area, three slots along the top edge and the ticket, hammer and shard counters in
/// them (home layout).
TopCurrencyBar* BuildTopCurrencyBar(SceneObject& root);
Template TopCurrencyBarTemplate();

}  // namespace vyr
