#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "persistence/IDataService.h"
#include "services/IAnalyticABTestService.h"

namespace vyr {

/// The A/B test assigner over the plain store and the configured tests. A test that fails
/// validation is logged with its errors when it is set up and then left out: it assigns
/// nothing and `GetConfig` does not know it, so the game runs on the other tests or on the
/// defaults. Main thread only.
class AnalyticABTestModule final : public IAnalyticABTestService {
public:
    /// A uniform random number in [0, 1).
    using Uniform = std::function<double()>;

    /// `data` and `configs` must outlive the module. `uniform` draws the assignments (a
    /// generator of its own by default, so assigning never shifts the game's random sequence).
    AnalyticABTestModule(IDataService& data, const std::vector<ABTestConfig>& configs,
                         Uniform uniform = {});

    void SetUpTest(const ABTestConfig& config, bool isNewInstall,
                   const std::function<void(const std::string&)>& actionLog) override;
    bool IsActive(std::string_view keyNameAB) override;
    bool HasValue(std::string_view keyNameAB) override;
    int32_t GetValue(std::string_view keyNameAB, int32_t defaultValue) override;
    void SetValue(std::string_view keyNameAB, int32_t value) override;
    const ABTestConfig* GetConfig(std::string_view keyNameAB) override;

    struct Problems {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    /// The test's problems, each a log text ("AB Sum ratio = 0:AB_20220414"). Errors make the
    /// test invalid; a zero weight alone is a warning.
    static Problems Validate(const ABTestConfig& config);
    /// The group index the weights pick for `r` in [0, total]: the first group whose running sum
    /// of positive weights reaches r; -1 when none does.
    static int PickByWeight(const std::vector<int32_t>& weights, double r);

private:
    int32_t DrawIndex(const ABTestConfig& config);

    IDataService& m_Data;
    std::map<std::string, const ABTestConfig*, std::less<>> m_Configs;
    Uniform m_Uniform;
};

}  // namespace vyr
