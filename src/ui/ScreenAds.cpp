#include "ui/ScreenAds.h"

#include <memory>

#include "framework/Controllers.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "platform/scene/Object.h"
#include "services/IGameAds.h"

namespace vyr {

namespace {

IGameAds* Ads() {
    return Controllers::Get<IGameAds>();
}

/// `action`, guarded by the life of `owner` and run at most once.
std::function<void()> Guarded(Component& owner, std::function<void()> action) {
    auto done = std::make_shared<bool>(false);
    return [self = WeakRef<Component>(&owner), action = std::move(action), done] {
        if (*done || !self) return;
        *done = true;
        if (action) action();
    };
}

}  // namespace

void ScreenAds::Interstitial(Component& owner, std::function<void()> continuation) {
    Interstitial(owner, Pool::Get<Game>()->timeDelayFullAds, std::move(continuation));
}

void ScreenAds::Interstitial(Component& owner, float interval, std::function<void()> continuation) {
    std::function<void()> guarded = Guarded(owner, std::move(continuation));
    IGameAds* ads = Ads();
    if (!ads) {
        guarded();
        return;
    }
    ads->ShowFullAdsWithTime(interval, guarded);
}

bool ScreenAds::Rewarded(Component& owner, std::function<void()> granted,
                         std::function<void()> notGranted) {
    // One guard for both, so that a late second answer can never undo the first.
    auto answered = std::make_shared<bool>(false);
    auto waiting = std::make_shared<bool>(true);
    auto once = [answered, waiting](std::function<void()> action) {
        return [answered, waiting, action = std::move(action)] {
            if (*answered) return;
            *answered = true;
            *waiting = false;
            if (action) action();
        };
    };
    std::function<void()> onGranted = Guarded(owner, once(std::move(granted)));
    std::function<void()> onNotGranted = Guarded(owner, once(std::move(notGranted)));
    IGameAds* ads = Ads();
    if (!ads || !ads->ShowRewardAds(onGranted, onNotGranted, true)) {
        onNotGranted();
        return false;
    }
    // In the development environment the reward may already have been granted inside the call.
    return *waiting;
}

}  // namespace vyr
