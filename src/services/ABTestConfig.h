#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

struct ABTestConfig;

/// A group of a test with the test's date and the group's version.
struct ABTestDate {
    const ABTestConfig* config = nullptr;
    int32_t date = 0;
    int32_t version = 0;

    /// `KeyName` + "_v" + version.
    std::string FullVersion() const;
};

/// One A/B test as authored: its groups ("<KeyName>_v<version>") with their weights, how
/// installs are assigned, and what each group changes in the game. `KeyName` is "AB_" + the
/// test's date as yyyymmdd.
struct ABTestConfig {
    static constexpr std::string_view RESULT_PREFIX = "ResultAb";
    static constexpr std::string_view UPDATE_PREFIX = "UpdateAb";

    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB;
    std::vector<int32_t> ListRandomRatio;
    int32_t DefaultValue = 0;
    bool IsForceValue = false;
    int32_t ForceValue = 0;
    std::string platform;
    std::string customResultAction;
    std::string customUpdateAction;
    bool isSemiOverride = false;
    float percentOverride = 0.0f;
    /// Group name -> the `Game` feature switches (`GameSwitches` names) the group turns on.
    /// Groups not listed change nothing.
    std::map<std::string, std::vector<std::string>> groupSwitches;

    /// The number after the last "_" of `KeyName`; 0 when it is none.
    int32_t Date() const;
    /// The number after the last "v" of a group name; 0 when it is none.
    static int32_t GetVersion(std::string_view abValue);
    ABTestDate GetAbTestDate(std::string_view abValue) const;
    /// The group at `index`; none outside the list.
    std::optional<std::string> GroupName(int32_t index) const;
    std::optional<std::string> GetLastAbName() const;
    /// Either text blank, or both equal ignoring case.
    bool IsPlatform(std::string_view platformName) const;
    /// `customUpdateAction`, else "UpdateAb" + `Date()`.
    std::string GetUpdateAbTestAction() const;
    /// `customResultAction`, else "ResultAb" + `Date()`.
    std::string GetResultAbTestAction() const;
};

/// Lower-case ASCII copy.
std::string LowerAscii(std::string_view text);

}  // namespace vyr
