#pragma once

#include "services/IAdsService.h"

namespace vyr {

/// The ads service where none is connected: everything is loaded (`isTestLoaded`) or nothing
/// is; every show completes without a skip. Results are posted to the main-thread dispatcher.
class AdsMock final : public IAdsService {
public:
    /// The dots per inch `GetBannerHeight` scales by (a desktop screen's usual 96).
    static constexpr float DEFAULT_DPI = 96.0f;

    explicit AdsMock(bool isTestLoaded, float screenDpi = DEFAULT_DPI)
        : m_IsTestLoaded(isTestLoaded), m_ScreenDpi(screenDpi) {}

    std::string GetInfo(AdsEnum) const override { return "AdsMock"; }
    bool IsAcceptGDPR() const override { return true; }
    /// Posts DONE when loaded, else FAIL.
    void Load(AdsEnum adsType, AdsCallback loadCallback = {}) override;
    /// Posts DONE_NO_SKIP.
    void Show(AdsEnum adsType, AdsCallback showCallback = {}) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum) const override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) const override { return 0.0; }
    /// dpi / 160 x 50.
    float GetBannerHeight() const override { return m_ScreenDpi / 160.0f * 50.0f; }

private:
    bool m_IsTestLoaded;
    float m_ScreenDpi;
};

}  // namespace vyr
