#pragma once

#include <string_view>

#include "services/AnalyticSaveData.h"
#include "services/IAnalyticEvent.h"

namespace vyr {

/// Base of the SDK sinks: keeps the event configuration and applies the once-only rule.
class BaseAnalyticModule : public IAnalyticEvent {
public:
    static constexpr std::string_view ANALYTIC_DATA_KEY = "AnalyticEventData";

    void Init() override {}
    void Init(const AdjustAnalyticEventConfig* config) override { eventConfig = config; }
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }

    /// The configuration given by `Init(config)`; null for none.
    const AdjustAnalyticEventConfig* eventConfig = nullptr;

protected:
    /// True means "drop": a configured once-only event that `type` already received. The first
    /// time, records it in the registered `AnalyticSaveData` and raises
    /// "Service.ON_ADD_ANALYTIC_SAVE_DATA" (the hub then saves at once) and answers false.
    bool CheckPushedUniqueEvent(std::string_view eventName, AnalyticDataParamType type);

    bool m_IsDisable = false;
};

}  // namespace vyr
