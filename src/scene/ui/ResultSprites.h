#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// The drawn pictures of the result screens (continue, game over, level won and lost, new
/// fruit, level up, challenge reward), painted once per process on first use with the
/// painters of `result_art` and shared by their layouts.
struct ResultSprites {
    Sprite continueCard;
    Sprite loseCard;
    Sprite winCard;
    Sprite fruitCard;
    Sprite levelUpCard;
    Sprite rewardCard;

    Sprite titleContinue;
    Sprite titleGameOver;
    Sprite titleWin;
    Sprite titleOutOfRoom;
    Sprite titleNewFruit;
    Sprite titleLevelUp;
    Sprite titleChallenge;

    Sprite continueButton;
    Sprite nextButton;
    Sprite okButton;
    Sprite retryButton;
    Sprite getButton;
    Sprite claimButton;
    Sprite claimDoubleButton;

    Sprite ringTrack;
    Sprite ringFill;
    Sprite dial;

    Sprite trophy;
    Sprite star;
    Sprite heart;
    Sprite ticket;
    Sprite hammer;
    Sprite shard;

    static const ResultSprites& Get();
    /// A cream result card of another size, painted as the cards above are.
    static Sprite Card(Vec2 size);
    /// Their ribbon title and a candy button, for the screens drawn in their style.
    static Sprite TitleOf(const char* text);
    static Sprite ButtonOf(Vec2 size, Color body, const char* caption, bool video);
};

}  // namespace vyr
