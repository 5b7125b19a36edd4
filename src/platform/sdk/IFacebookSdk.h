#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkParameter.h"

namespace vyr {

struct SocialInitResult {
    /// The SDK started; IsInitialized() says the same from then on.
    bool success = false;
};

/// Runs on the main thread, in a drain after the call that started the SDK.
using SocialInitCallback = std::function<void(const SocialInitResult&)>;

/// The social SDK (Facebook): start, app activation, app events, purchases and the two
/// advertiser switches. Main thread only.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Starts the SDK; `done` runs once it has tried, asynchronously, never inside this call.
    /// A call while a start is under way completes with it; a call after a success completes
    /// at once (in the next drain) with success.
    virtual void Init(SocialInitCallback done) = 0;
    /// Reports the app as activated; only after a successful start.
    virtual void ActivateApp() = 0;
    /// The SDK's build version text, for logs.
    virtual std::string SdkVersion() const = 0;
    /// The two switches the caller sets from the player's consent; the SDK records them.
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    /// An app event with an optional value to sum and its parameters; only after a start.
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const SdkParameters& parameters) = 0;
    /// A purchase of `amount` in `currency` (e.g. "USD"); only after a start.
    virtual void LogPurchase(double amount, std::string_view currency,
                             const SdkParameters& parameters = {}) = 0;
};

}  // namespace vyr
