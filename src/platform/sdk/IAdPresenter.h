#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Color.h"

namespace vyr {

/// The kinds of simulated full-screen ad.
enum class AdPresentationKind { Interstitial, Rewarded };

/// How a presented ad ended.
enum class AdPresentationEnd {
    Completed,    ///< the countdown ran out
    ClosedEarly,  ///< the close button (or a scripted close) before the countdown ran out
};

/// One simulated full-screen ad to put on screen.
struct AdPresentation {
    AdPresentationKind kind = AdPresentationKind::Interstitial;
    /// What the panel reads as its kind, e.g. "Rewarded ad".
    std::string title;
    std::string networkName;
    /// Real seconds the countdown runs; 0 or less completes at the next frame.
    float countdownSeconds = 5.0f;
    /// Set when no player decides (headless runs, scripted outcomes): the presenter ends the
    /// ad that way by itself, a completion after the countdown, a close at the next frame.
    std::optional<AdPresentationEnd> autoEnd;
};

/// What the desktop ad client calls to show its simulated ads: a scene component implements
/// it (a full-screen panel with its kind, a countdown and a close button, and a banner strip)
/// and attaches itself to the client. Main thread only.
class IAdPresenter {
public:
    using EndCallback = std::function<void(AdPresentationEnd)>;

    virtual ~IAdPresenter() = default;

    /// Puts the ad on screen; `ended` runs exactly once, from a later frame, when it goes
    /// (not if the presenter is destroyed first). Returns false when it cannot show (one is
    /// already showing); `ended` is then never called.
    virtual bool Present(const AdPresentation& presentation, EndCallback ended) = 0;
    /// Shows the banner strip at the bottom, `heightPixels` output pixels high.
    virtual void ShowBanner(const std::string& label, float heightPixels, Color background) = 0;
    virtual void HideBanner() = 0;
    /// Output pixels per density-independent unit of the display it draws on.
    virtual float DisplayDensity() const = 0;
};

}  // namespace vyr
