/*
 * Passes a request to ScreenAds and keeps m_Waiting raised until a callback lowers it.
 */
#include "ui/AdOffer.h"

#include "ui/ScreenAds.h"

namespace vyr {

void AdOffer::Decline(std::function<void()> declined) {
    if (m_Waiting) return;
    // Raised before the request, so a callback run inside the call still leaves it lowered.
    m_Waiting = true;
    ScreenAds::Interstitial(m_Owner, [this, declined = std::move(declined)] {
        // Lowered first, so `declined` may itself make a new request.
        m_Waiting = false;
        if (declined) declined();
    });
}

void AdOffer::Claim(std::function<void()> granted) {
    if (m_Waiting) return;
    m_Waiting = true;
    ScreenAds::Rewarded(
        m_Owner,
        [this, granted = std::move(granted)] {
            m_Waiting = false;
            if (granted) granted();
        },
        [this] { m_Waiting = false; });
}

}  // namespace vyr
