#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };

/// How the attribution SDK starts. The app token is a setting given by the caller.
struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Production;
    bool preinstallTracking = false;
    /// The SDK's own logging is silenced.
    bool suppressSdkLog = false;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
};

/// An event tracked by token, with optional revenue.
struct AdjustEvent {
    std::string token;
    /// Revenue in `currency`; none for a plain event.
    std::optional<double> revenue;
    std::string currency = "USD";
};

/// The revenue of one ad impression.
struct AdjustAdRevenue {
    std::string source;  ///< the mediation source, e.g. "applovin_max_sdk"
    double revenue = 0.0;
    std::string currency = "USD";
    std::string network;
    std::string unit;
    std::string placement;
};

struct AttributionStartResult {
    bool success = false;
};

/// Runs on the main thread, in a drain after Start.
using AttributionStartCallback = std::function<void(const AttributionStartResult&)>;

/// The attribution SDK (Adjust): start with app token and environment, events by token with
/// revenue, ad revenue, and the partner data-sharing switch. Main thread only.
class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;

    /// Starts the SDK; `done` (may be empty) runs later with the outcome. A blank token does
    /// not start; a later start changes nothing (the first stands) and reports success.
    virtual void Start(const AdjustConfig& config, AttributionStartCallback done = {}) = 0;
    virtual bool IsStarted() const = 0;
    /// Tracks an event; only after a start, and only with a token.
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    /// Tracks the revenue of an ad impression; only after a start.
    virtual void TrackAdRevenue(const AdjustAdRevenue& adRevenue) = 0;
    /// The partner data-sharing switch the caller sets from the player's consent.
    virtual void TrackThirdPartySharing(bool enabled) = 0;
    /// The SDK's version text, for logs.
    virtual std::string SdkVersion() const = 0;
};

}  // namespace vyr
