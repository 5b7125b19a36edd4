#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/IFirebaseAnalytics.h"
#include "services/BaseAnalyticModule.h"
#include "services/EventCache.h"
#include "services/ISetUpSdkService.h"

namespace vyr {

/// The analytics SDK's sink. While the set-up is not ready, events and user properties are
/// cached (events bounded, see EventCache; properties at most `PROPERTY_CAPACITY` names, a
/// later value for a name replacing the earlier one, the oldest name dropped first). Once
/// ready, events in the ignore list and once-only events already sent are dropped; the others
/// go out with underscores for spaces and hyphens, the standard value and currency parameters
/// first. Can be switched off remotely. Main thread only.
class FirebaseAnalyticModule final : public BaseAnalyticModule {
public:
    static constexpr std::size_t PROPERTY_CAPACITY = 100;

    /// Both must outlive the sink.
    FirebaseAnalyticModule(const ISetUpSdkService& firebaseSDK, IFirebaseAnalytics& sdk,
                           std::vector<std::string> ignoredEvents = {})
        : m_FirebaseSDK(firebaseSDK),
          m_Sdk(sdk),
          m_ListCachedEvents("Firebase"),
          m_ListIgnoredEvent(std::move(ignoredEvents)) {}

    void PushCachedEvents() override;
    void PushEvent(std::string_view eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(std::string_view name, std::string_view property) override;

    /// "a b-c" -> "a_b_c".
    static std::string FirebaseEventName(std::string_view eventName);
    std::size_t CachedCount() const { return m_ListCachedEvents.size(); }
    std::size_t CachedPropertyCount() const { return m_CacheSetProperty.size(); }

private:
    void Send(std::string_view eventName, float value, const AnalyticParams& param);
    void CacheProperty(std::string_view name, std::string_view property);

    const ISetUpSdkService& m_FirebaseSDK;
    IFirebaseAnalytics& m_Sdk;
    EventCache m_ListCachedEvents;
    /// Pending properties in the order their names first came.
    std::vector<std::pair<std::string, std::string>> m_CacheSetProperty;
    bool m_WarnedPropertyCache = false;
    std::vector<std::string> m_ListIgnoredEvent;
};

}  // namespace vyr
