#pragma once

#include <string>

#include "platform/tween/Sequence.h"
#include "services/IToastNotify.h"
#include "ui/BaseToast.h"

namespace vyr {

class CanvasGroup;
class Label;
class RectTransform;

/// The notice toast: a text that fades in while it rises and grows a little, then goes by
/// itself (1.2 s). A request while it is showing is dropped. It starts from its place in the
/// layout, moved up or down as little as needed for it and its rise to stay clear of the
/// buttons of the front screen. Uses its own rect transform, its
/// group alpha and the first label among its children. Registered as the services' notice
/// (`IToastNotify`) by its `ToastGroup`. Main thread only.
class ToastNotify : public BaseToast, public IToastNotify {
public:
    static constexpr const char* ADS_NOT_READY = "The ads is not ready";
    /// Seconds of the fade-in and rise, and of the whole toast (its growth).
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SHOW_SECONDS = 1.2f;
    /// How far it rises, canvas units (one world unit of the game's camera), and its growth.
    static constexpr float RISE = 100.0f;
    static constexpr float GROWTH = 1.1f;

    /// Sets the text; returns this toast.
    ToastNotify& SetContent(const std::string& content);
    /// Nothing while showing; else shows the current text with its animation.
    void Show() override;
    void Hide() override;
    /// "The ads is not ready".
    void ShowAdsNotReady() override;
    /// The text shown (empty without a label).
    std::string Content() const;

    void OnDestroy() override;

    /// Canvas units the toast moves from where it stands (up positive) so that neither it nor
    /// its rise covers an active button of the front screen; 0 when none is in the way.
    float ClearOfFrontButtons() const;

private:
    Label* TextLabel() const;
    CanvasGroup* Group() const;

    Sequence m_Sequence;
};

}  // namespace vyr
