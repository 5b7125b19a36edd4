#pragma once

#include <functional>

namespace vyr {

class Component;

/// The two answers of a screen that offers something for a rewarded ad: decline it behind the
/// usual interstitial, or watch the ad. One request at a time: while one waits for its ad,
/// further taps ask for nothing. Either continuation runs at most once, and only while `owner`
/// lives; an ad that cannot play, fails or is closed early grants nothing and frees the offer
/// for another try. Main thread only.
class AdOffer {
public:
    explicit AdOffer(Component& owner) : m_Owner(owner) {}

    /// The interstitial (when one is due), then `declined`.
    void Decline(std::function<void()> declined);
    /// The rewarded ad; `granted` after a completed view.
    void Claim(std::function<void()> granted);
    /// A request waits for its ad.
    bool Waiting() const { return m_Waiting; }
    /// A fresh showing: nothing waits.
    void Reset() { m_Waiting = false; }

private:
    Component& m_Owner;
    bool m_Waiting = false;
};

}  // namespace vyr
