/*
 * Shows one simulated full-screen ad at a time and, independently of it, a banner strip. The ad
 * network calls Present with an end callback; Update then runs the countdown, and the timer, an
 * automatic early close or the close button leads to End, which hides the panel and reports the
 * result. m_Current is set exactly while an ad is up, and the other methods test it before acting.
 */
#include "scene/ads/AdPresenter.h"

#include <cmath>

#include "framework/Controllers.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/ServicesController.h"
#include "ui/NumberFormatter.h"

namespace vyr {

void AdPresenter::Awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
    if (panel) panel->SetActive(false);
    if (bannerStrip) bannerStrip->SetActive(false);
    TryAttach();
}

void AdPresenter::TryAttach() {
    // Awake and Update both call this, so it must be cheap and harmless once attached. An ads
    // client of another type fails the cast and leaves the presenter unattached.
    if (m_Network) return;
    auto* services = Controllers::Get<ServicesController>();
    if (!services) return;
    // The hub fills its clients at its start-up; until then there is nothing to attach to.
    auto* network = dynamic_cast<DesktopAdNetwork*>(services->Clients().ads.get());
    if (!network) return;
    m_Network = network;
    m_Network->AttachPresenter(this);
}

void AdPresenter::OnDestroy() {
    // The network holds a pointer to this component, so it must be told before the component goes
    // away.
    if (m_Network) m_Network->DetachPresenter(this);
    m_Network = nullptr;
}

bool AdPresenter::Present(const AdPresentation& presentation, EndCallback ended) {
    // A refusal returns false without calling the callback, so the caller must handle that case
    // itself. A second ad never replaces the one showing.
    if (m_Current || !panel) return false;
    m_Current = Current{presentation, std::move(ended), presentation.countdownSeconds, 0};
    if (kindLabel) kindLabel->SetText(presentation.title);
    if (networkLabel) networkLabel->SetText("Simulated ad - " + presentation.networkName);
    panel->SetActive(true);
    RefreshCountdown();
    return true;
}

int AdPresenter::SecondsLeft() const {
    if (!m_Current) return 0;
    // Rounding up keeps the display at 1 until the time is really over: 4.2 seconds left shows 5,
    // 0.3 shows 1, and anything below zero shows 0.
    return static_cast<int>(std::ceil(std::max(0.0f, m_Current->remaining)));
}

void AdPresenter::RefreshCountdown() {
    if (!countdownLabel || !m_Current) return;
    const bool rewarded = m_Current->presentation.kind == AdPresentationKind::Rewarded;
    const std::string left = NumberFormatter::FormatTimeString(SecondsLeft(), false);
    countdownLabel->SetText((rewarded ? "Reward in " : "Closes in ") + left);
}

void AdPresenter::Update() {
    TryAttach();
    if (!m_Current) return;
    // The ad counts in real time: a paused game does not stretch it.
    m_Current->remaining -= Time::UnscaledDeltaTime();
    ++m_Current->frames;
    RefreshCountdown();
    const auto autoEnd = m_Current->presentation.autoEnd;
    // The early close is tested first, so it wins over a countdown that ends in the same frame. It
    // takes effect on the first Update after Present.
    if (autoEnd == AdPresentationEnd::ClosedEarly) return End(AdPresentationEnd::ClosedEarly);
    if (m_Current->remaining <= 0.0f) End(AdPresentationEnd::Completed);
}

void AdPresenter::Close() {
    if (m_Current) End(AdPresentationEnd::ClosedEarly);
}

void AdPresenter::End(AdPresentationEnd end) {
    // The ad is moved out and m_Current cleared before the callback runs, so the callback may call
    // Present for the next ad. Callers make sure m_Current is set.
    Current current = std::move(*m_Current);
    m_Current.reset();
    if (panel) panel->SetActive(false);
    if (current.ended) current.ended(end);
}

void AdPresenter::ShowBanner(const std::string& label, float heightPixels, Color background) {
    if (!bannerStrip) return;
    auto* rect = bannerStrip->GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The height arrives in screen pixels and the layout works in canvas units: 150 pixels at a
    // scale factor of 1.5 become 100 units. Without a root canvas the scale is 1.
    if (rect) rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, heightPixels / scale);
    if (auto* image = bannerStrip->GetComponent<Image>()) image->color = background;
    if (bannerLabel) bannerLabel->SetText(label);
    bannerStrip->SetActive(true);
}

void AdPresenter::HideBanner() {
    if (bannerStrip) bannerStrip->SetActive(false);
}

float AdPresenter::DisplayDensity() const {
    return Screen::PixelScale();
}

}  // namespace vyr
