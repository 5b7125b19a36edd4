#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/IAdjustSdk.h"
#include "services/BaseAnalyticModule.h"

namespace vyr {

/// The attribution SDK's sink: sends the events that have a token in `DictEvent` (once-only
/// events once per install), revenue events with their value as revenue. Tokens and the app
/// token are logged only in the development environment. Main thread only.
class AdjustAnalyticModule final : public BaseAnalyticModule {
public:
    /// Preference int: 1 starts the SDK in its sandbox environment.
    static constexpr std::string_view ADJUST_SANDBOX = "ADJUST_SAND_BOX";

    /// `sdk` must outlive the sink.
    explicit AdjustAnalyticModule(IAdjustSdk& sdk) : m_Sdk(sdk) {}

    /// Starts the SDK with the token of the running platform (`androidID` on Android, `iosID`
    /// elsewhere); the partner data-sharing switch follows `isAllowDataSharing` (the player's
    /// stored consent).
    void InitAdjust(const std::string& androidID, const std::string& iosID,
                    bool isAllowDataSharing);
    /// Sets the partner data-sharing switch (after a start).
    void SetDataSharing(bool isAllowDataSharing);

    void PushCachedEvents() override {}
    void PushEvent(std::string_view eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(std::string_view, std::string_view) override {}

    /// The app token in use.
    std::string AppID;
    /// Event name -> token; none until the hub fills it.
    std::unique_ptr<std::map<std::string, std::string, std::less<>>> DictEvent;
    /// Events sent as revenue.
    std::vector<std::string> m_ListEventRev;

private:
    IAdjustSdk& m_Sdk;
};

}  // namespace vyr
