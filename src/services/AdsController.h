#pragma once

#include <string_view>

#include "framework/EventInterfaces.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vyr {

class SceneObject;

/// The bus controller of the ads' place in the game: sizes the banner placeholders
/// (`BannerAdsUI`) under the UI root when the ads start ("Service.INIT_AD_DONE"; in the
/// development environment also at its own start), and answers "GamePlay.END_LEVEL_ADS" (a
/// retry from the lose screen) with a paced interstitial after which "GamePlay.NEW_GAME" is
/// raised. Put it under the event bus after the services hub. Main thread only.
class AdsController : public Component,
                      public IController,
                      public IEventListener,
                      public IEventStart {
public:
    /// The banner height the development environment assumes, pixels.
    static constexpr float DEVELOPMENT_BANNER_HEIGHT = 150.0f;
    /// Canvas units added to the scaled banner height.
    static constexpr float BANNER_MARGIN = 10.0f;

    /// The UI root (an object with the UI canvas); scene data. Without it nothing is sized.
    WeakRef<SceneObject> uiRoot;

    void LocateController() override;
    bool IsActive() override { return IsActiveAndEnabled(); }
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Sizes every `BannerAdsUI` under the UI root, inactive ones included; returns the size
    /// given (0 when there is no root or canvas).
    float SetUpBannerSize();
};

}  // namespace vyr
