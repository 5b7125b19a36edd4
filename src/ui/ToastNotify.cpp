#include "ui/ToastNotify.h"

#include "framework/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "ui/LocalizationWrapper.h"

namespace vyr {

Label* ToastNotify::TextLabel() const {
    return Owner().GetComponentInChildren<Label>(true);
}

CanvasGroup* ToastNotify::Group() const {
    return Owner().GetComponent<CanvasGroup>();
}

ToastNotify& ToastNotify::SetContent(const std::string& content) {
    if (Label* label = TextLabel()) label->SetText(content);
    return *this;
}

std::string ToastNotify::Content() const {
    const Label* label = TextLabel();
    return label ? label->text : std::string();
}

void ToastNotify::ShowAdsNotReady() {
    SetContent(LocalizationWrapper::Get(ADS_NOT_READY)).Show();
}

void ToastNotify::Show() {
    if (IsShowing()) return;
    BaseToast::Show();
    Transform& transform = Owner().transform;
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Each toast grows from its own size, not from where the last one ended.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    CanvasGroup* group = Group();
    auto setAlpha = [this](float alpha) {
        if (CanvasGroup* g = Group()) g->alpha = alpha;
    };
    if (group) group->alpha = 0.0f;
    m_Sequence = Sequence::Create({.target = this, .onComplete = [this] { Hide(); }});
    m_Sequence.Append(Tween::FromTo<float>(setAlpha, 0.0f, 1.0f, FADE_SECONDS,
                                           {.ease = EaseType::InOutQuad, .target = this}));
    m_Sequence.Join(Tween::LocalMove(transform, {0.0f, RISE, 0.0f}, FADE_SECONDS,
                                     {.ease = EaseType::InOutQuad}));
    m_Sequence.Join(Tween::Scale(transform, GROWTH, SHOW_SECONDS, {.ease = EaseType::OutQuad}));
}

void ToastNotify::Hide() {
    if (m_Sequence.IsAlive()) m_Sequence.Kill();
    BaseToast::Hide();
}

void ToastNotify::OnDestroy() {
    if (Pool::Has<IToastNotify>() && Pool::Get<IToastNotify>() == this) {
        Pool::Set(&typeid(IToastNotify), nullptr);
    }
}

}  // namespace vyr
