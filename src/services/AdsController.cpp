/*
 * Ties ads to the game through bus events: one event sizes the banner placeholders, another leads
 * from a finished level through an interstitial to a new game. The services hub is looked up at
 * each use, so both paths also work when there is none.
 */
#include "services/AdsController.h"

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "persistence/NumberText.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "services/BannerAdsUI.h"
#include "services/ServicesController.h"

namespace vyr {

void AdsController::LocateController() {
    Controllers::Add(this);
}

void AdsController::BehaviourStart() {
    if (Application::IsDevelopment()) SetUpBannerSize();
}

void AdsController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::Service::INIT_AD_DONE) {
        SetUpBannerSize();
    } else if (gameEvent == EventList::GamePlay::END_LEVEL_ADS) {
        auto* services = Controllers::Get<ServicesController>();
        const float interval = Pool::Get<Game>()->timeDelayFullAds;
        // Passed as the callback, so the new game follows the ad step; without a services hub it
        // is raised at once and the retry still goes on.
        auto newGame = [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); };
        if (services) {
            services->ShowFullAdsWithTime(interval, newGame);
        } else {
            newGame();
        }
    }
}

float AdsController::SetUpBannerSize() {
    SceneObject* root = uiRoot.Get();
    const Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
    if (!canvas) return 0.0f;
    float bannerPixels = DEVELOPMENT_BANNER_HEIGHT;
    if (!Application::IsDevelopment()) {
        auto* services = Controllers::Get<ServicesController>();
        IAdsService* ads = services ? services->Ads() : nullptr;
        // Without an ads service the height is 0, and the placeholders still get the margin.
        bannerPixels = ads ? ads->GetBannerHeight() : 0.0f;
    }
    const float screenHeight = static_cast<float>(Screen::Height());
    const float referenceHeight = canvas->referenceResolution.y;
    Log::Info("bannerHeight: " + NumberText::Format(bannerPixels));
    Log::Info("screenHeight: " + NumberText::Format(screenHeight));
    // Turns pixels into canvas units: 150 pixels on a screen 2400 high, with a reference height of
    // 1920, give 150 * 0.8 + 10 = 130. A screen height of 0 uses the factor 1 and avoids the
    // division.
    const float size =
        bannerPixels * (screenHeight > 0.0f ? referenceHeight / screenHeight : 1.0f) +
        BANNER_MARGIN;
    Log::Info("scaleBannerHeight: " + NumberText::Format(size));
    for (BannerAdsUI* element : root->GetComponentsInChildren<BannerAdsUI>(true)) {
        element->SetSize(size);
    }
    return size;
}

}  // namespace vyr
