#pragma once

#include "platform/render/Sprite.h"

namespace vyr {

/// The drawn pictures of the home page, the bottom bar, the in-game menu and the quit
/// confirmation, painted once per process on first use (the painters are in HomeArt) and
/// shared by the layouts that show them.
struct HomeSprites {
    Sprite background;
    Sprite logo;
    Sprite playButton;
    Sprite continueButton;
    Sprite bestPanel;
    Sprite showcaseBox;
    Sprite dailyReward;
    Sprite dailyRewardDisabled;
    Sprite dailyChallenge;
    Sprite dailyChallengeDisabled;
    Sprite album;
    Sprite albumDisabled;
    Sprite gear;
    Sprite noticeBadge;
    Sprite clockBadge;

    Sprite bottomBar;
    Sprite tabOn;
    Sprite tabOff;
    Sprite homeSelected;
    Sprite homeUnselected;
    Sprite collectionSelected;
    Sprite collectionUnselected;
    Sprite collectionDisabled;
    Sprite lockBadge;

    Sprite menuPanel;
    Sprite menuTitle;
    Sprite resumeButton;
    Sprite replayButton;
    Sprite homeButton;
    Sprite switchOn;
    Sprite switchOff;
    Sprite switchKnob;
    Sprite musicIcon;
    Sprite soundIcon;
    Sprite vibrateIcon;
    Sprite closeButton;

    Sprite settingsPanel;
    Sprite settingsTitle;
    Sprite privacyButton;

    Sprite quitPanel;
    Sprite quitTitle;
    Sprite quitYes;
    Sprite quitNo;

    static const HomeSprites& Get();
};

}  // namespace vyr
