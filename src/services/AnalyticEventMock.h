#pragma once

#include "services/IAnalyticEvent.h"

namespace vyr {

/// The logging sink: every event and user property becomes one info line of the log.
class AnalyticEventMock final : public IAnalyticEvent {
public:
    void Init() override {}
    void Init(const AdjustAnalyticEventConfig* config) override { m_Config = config; }
    void PushCachedEvents() override {}
    /// Logs "AnalyticMockEvent <name>: <parameters as JSON>" unless disabled.
    void PushEvent(std::string_view eventName, float value, const AnalyticParams& param) override;
    /// Logs "AnalyticMock SetUserProperty: <name>; <property>" unless disabled.
    void SetUserProperty(std::string_view name, std::string_view property) override;
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }

    const AdjustAnalyticEventConfig* Config() const { return m_Config; }

private:
    const AdjustAnalyticEventConfig* m_Config = nullptr;
    bool m_IsDisable = false;
};

}  // namespace vyr
