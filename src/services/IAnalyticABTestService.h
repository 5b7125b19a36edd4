#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/ABTestConfig.h"

namespace vyr {

/// The A/B test assigner: puts an install once into a group of a test and reads its group back.
/// Groups live in the plain store under the test's `KeyName`. Main thread only.
class IAnalyticABTestService {
public:
    virtual ~IAnalyticABTestService() = default;

    /// Assigns the install to a group of `config` when the test takes it (valid, active, has
    /// groups, new install if it asks for one, not yet assigned); `actionLog(groupName)` runs
    /// once then. An invalid test is logged and skipped.
    virtual void SetUpTest(const ABTestConfig& config, bool isNewInstall,
                           const std::function<void(const std::string&)>& actionLog) = 0;
    /// The test is configured, valid and active.
    virtual bool IsActive(std::string_view keyNameAB) = 0;
    /// The plain store holds a group for the key.
    virtual bool HasValue(std::string_view keyNameAB) = 0;
    /// The group index of a test (its forced group, else the stored one, else its default,
    /// wrapped to its group count; a negative stored value as it is); for any other key the
    /// stored integer or `defaultValue`.
    virtual int32_t GetValue(std::string_view keyNameAB, int32_t defaultValue) = 0;
    virtual void SetValue(std::string_view keyNameAB, int32_t value) = 0;
    /// The configured, valid test of that name; null otherwise.
    virtual const ABTestConfig* GetConfig(std::string_view keyNameAB) = 0;
};

}  // namespace vyr
