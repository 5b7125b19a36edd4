#pragma once

#include "platform/sdk/IFacebookSdk.h"
#include "services/BaseAnalyticModule.h"
#include "services/EventCache.h"

namespace vyr {

/// The social SDK's sink: every event goes out as an app event once the SDK is initialised;
/// before that it is cached (bounded, see EventCache). The once-only rule and the analytics
/// flag do not apply to it. Main thread only.
class FBAnalyticEvent final : public BaseAnalyticModule {
public:
    /// `sdk` must outlive the sink.
    explicit FBAnalyticEvent(IFacebookSdk& sdk) : m_Sdk(sdk), m_ListCachedEvents("Facebook") {}

    void PushCachedEvents() override;
    void PushEvent(std::string_view eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(std::string_view, std::string_view) override {}

    std::size_t CachedCount() const { return m_ListCachedEvents.size(); }

private:
    IFacebookSdk& m_Sdk;
    EventCache m_ListCachedEvents;
};

}  // namespace vyr
