#pragma once

#include <string_view>
#include <vector>

#include "framework/EventInterfaces.h"
#include "platform/scene/Component.h"
#include "services/ABTestConfig.h"

namespace vyr {

class ServicesController;

/// Chooses the A/B test that governs this run and applies it: at the bus's start a fresh `Game`
/// record goes into `Pool` with the design defaults (interstitials 30 s and 120 s apart, every
/// feature switch off), the install's group in the chosen test turns on the switches that group
/// names, and "GamePlay.APPLY_AB_TEST" is raised. The test is the developer's forced one
/// (secure "ForceSetAB"), else the last one of the list the install is in, else the last active
/// one, assigned now. Put it under the bus after the services hub and before anything that
/// reads `Game` at its start. Main thread only.
class ABTestController : public Component, public IController, public IEventStart {
public:
    static constexpr std::string_view FORCE_SET_AB_KEY = "ForceSetAB";
    static constexpr std::string_view NO_FORCE_SET = "No Force Set";
    static constexpr float TIME_DELAY_FULL_ADS = 30.0f;
    static constexpr float TIME_DELAY_FULL_ADS_LONG = 120.0f;

    void LocateController() override;
    bool IsActive() override { return IsActiveAndEnabled(); }
    void BehaviourStart() override;

    /// Rebuilds `Game` from `abConfig` (none: the defaults alone, with a warning) and raises
    /// "GamePlay.APPLY_AB_TEST".
    void ApplyAbTest(const ABTestConfig* abConfig);
    /// The usable tests in their order (invalid ones left out).
    std::vector<const ABTestConfig*> Tests() const;
    /// The test applied last; null when none was.
    const ABTestConfig* AppliedTest() const { return m_Applied; }
    /// Developer choice: stores the test's name under "ForceSetAB" and applies it.
    void ForceTest(std::string_view keyName);
    /// Developer choice: stores the group index of the applied test and applies it again.
    void ForceGroup(int index);

private:
    ServicesController* Hub() const;
    const ABTestConfig* ChooseTest();
    void RecordUserVersion(const ABTestConfig& abConfig, int abValue);

    const ABTestConfig* m_Applied = nullptr;
};

}  // namespace vyr
