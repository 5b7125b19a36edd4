#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// The drawn pictures of the boosters' popups (one more helper, the first-time helper cards,
/// the rapid start and the lucky gift) and of the floating gift, painted once per process on
/// first use in the result screens' style (cream card, pink ribbon, candy buttons).
struct BoosterSprites {
    static constexpr Vec2 ADD_HELPER_CARD{860.0f, 980.0f};
    static constexpr Vec2 HELPER_INTRO_CARD{860.0f, 900.0f};
    static constexpr Vec2 OFFER_CARD{900.0f, 1000.0f};
    static constexpr float GIFT_BUBBLE = 200.0f;

    Sprite addHelperCard;
    Sprite helperIntroCard;
    Sprite offerCard;

    Sprite titleAddHelper;
    Sprite titleNewHelper;
    Sprite titleHelpers;
    Sprite titleRapidStart;
    Sprite titleLuckyGift;

    Sprite ticketButton;
    Sprite adButton;
    Sprite playButton;
    Sprite rapidButton;
    Sprite claimGiftButton;

    Sprite changeShapeFace;
    Sprite rainCloud;
    /// World sprite of the floating gift (pixels per unit: the fruits').
    Sprite giftBubble;

    static const BoosterSprites& Get();
};

}  // namespace vyr
