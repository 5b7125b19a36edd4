#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/sdk/IAdPresenter.h"

namespace vyr {

class Button;
class Canvas;
class DesktopAdNetwork;
class Label;
class RectTransform;
class SceneObject;

/// Shows the desktop ad client's simulated ads on the ad overlay canvas: the full-screen
/// panel (kind, network, countdown, close button) and the banner strip at the bottom. The
/// countdown runs in real time (unscaled frame time). It attaches itself to the ad client of
/// the services hub as soon as the hub has its clients, and detaches when destroyed. The
/// members are scene data (`AdOverlayTemplate`). Main thread only.
class AdPresenter : public Component, public IAdPresenter {
public:
    SceneObject* panel = nullptr;
    Label* kindLabel = nullptr;
    Label* networkLabel = nullptr;
    Label* countdownLabel = nullptr;
    Button* closeButton = nullptr;
    SceneObject* bannerStrip = nullptr;
    Label* bannerLabel = nullptr;

    bool Present(const AdPresentation& presentation, EndCallback ended) override;
    void ShowBanner(const std::string& label, float heightPixels, Color background) override;
    void HideBanner() override;
    float DisplayDensity() const override;

    /// An ad is on the panel.
    bool IsPresenting() const { return m_Current.has_value(); }
    /// Whole seconds left on the countdown (0 when none is showing).
    int SecondsLeft() const;
    /// The close button's action: ends the ad on the panel as closed early.
    void Close();
    /// The client this presenter shows for, or null before it attached.
    DesktopAdNetwork* Network() const { return m_Network; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Current {
        AdPresentation presentation;
        EndCallback ended;
        float remaining = 0.0f;
        int frames = 0;
    };

    void TryAttach();
    void End(AdPresentationEnd end);
    void RefreshCountdown();

    std::optional<Current> m_Current;
    DesktopAdNetwork* m_Network = nullptr;
};

}  // namespace vyr
