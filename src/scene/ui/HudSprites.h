#pragma once

#include <array>

#include "platform/render/Sprite.h"

namespace vyr {

/// The drawn pictures of the heads-up display, painted once per process on first use (the
/// painters are in src/art) and shared by every layout that shows them.
struct HudSprites {
    Sprite menuButton;
    Sprite scorePanel;
    Sprite bestPill;
    Sprite nextPanel;
    Sprite stripPanel;
    /// Helper faces by helper kind (Clear, Bomb, Upgrade, Shake), usable and unusable.
    std::array<Sprite, 4> helperAvailable;
    std::array<Sprite, 4> helperUnavailable;
    Sprite countBadge;
    Sprite plusBadge;
    Sprite devButton;
    Sprite noticePanel;
    Sprite noticeButton;
    Sprite lightRays;
    Sprite lightRaysBack;
    Sprite lightGlow;

    static const HudSprites& Get();
};

}  // namespace vyr
