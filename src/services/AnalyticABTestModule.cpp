/*
 * Gives the player one group of an A/B test and keeps that choice in the data store. The
 * constructor indexes by key name the tests that pass Validate. SetUpTest validates the test it is
 * given, draws a group by weight if the key has no value yet, and writes the result under the key
 * name. GetValue later combines the index with the store, so a test absent from the index is
 * answered from the store or the caller's default.
 */
#include "services/AnalyticABTestModule.h"

#include <algorithm>
#include <random>
#include <set>

#include "framework/GameSwitches.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

constexpr std::string_view VERSION_PREFIX = "Ver";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

AnalyticABTestModule::Uniform OwnGenerator() {
    // The engine sits in a shared_ptr because copying a std::function copies its target: copies of
    // the generator then advance one sequence instead of repeating the same numbers.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

void CheckGroups(const ABTestConfig& config, AnalyticABTestModule::Problems& out) {
    const std::string& key = config.KeyName;
    // Holds views into the config's own strings, which stay put during the call. Names compare
    // exactly, so "A" and "A " count as two groups.
    std::set<std::string_view> seen;
    for (const std::string& group : config.ListEventsAB) {
        if (IsBlank(group)) out.errors.push_back("AB event name is empty:" + key);
        if (!seen.insert(group).second) out.errors.push_back("AB Duplicate event name:" + key);
    }
    if (config.ListEventsAB.size() != config.ListRandomRatio.size()) {
        out.errors.push_back("AB Event array and ratio array are not same size:" + key);
    }
}

void CheckWeights(const ABTestConfig& config, AnalyticABTestModule::Problems& out) {
    const std::string& key = config.KeyName;
    // 64 bits, since two weights of 2,000,000,000 already overflow an int32. Negative weights add
    // 0, so {-5, 5} reports only the negative one, while {-5, 0} also reports the zero sum.
    int64_t sum = 0;
    bool negative = false;
    for (std::size_t i = 0; i < config.ListRandomRatio.size(); ++i) {
        const int32_t ratio = config.ListRandomRatio[i];
        negative = negative || ratio < 0;
        sum += ratio > 0 ? ratio : 0;
        // The two lists may differ in length here, as CheckGroups only records the mismatch, so
        // the group name is read only within range.
        if (ratio == 0 && i < config.ListEventsAB.size()) {
            out.warnings.push_back("AB ratio = 0: " + key + "," + config.ListEventsAB[i] +
                                   " (warning)");
        }
    }
    if (negative) out.errors.push_back("AB Negative ratio:" + key);
    if (sum == 0) out.errors.push_back("AB Sum ratio = 0:" + key);
}

void CheckSwitches(const ABTestConfig& config, AnalyticABTestModule::Problems& out) {
    for (const auto& [group, switches] : config.groupSwitches) {
        if (std::find(config.ListEventsAB.begin(), config.ListEventsAB.end(), group) ==
            config.ListEventsAB.end()) {
            out.errors.push_back("AB Switches for an unknown group " + group + ":" +
                                 config.KeyName);
        }
        for (const std::string& name : switches) {
            if (!GameSwitches::Find(name)) {
                out.errors.push_back("AB Unknown feature switch " + name + ":" + config.KeyName);
            }
        }
    }
}

}  // namespace

AnalyticABTestModule::AnalyticABTestModule(IDataService& data,
                                           const std::vector<ABTestConfig>& configs,
                                           Uniform uniform)
    : m_Data(data), m_Uniform(uniform ? std::move(uniform) : OwnGenerator()) {
    for (const ABTestConfig& config : configs) {
        // A later test of the same name replaces an earlier one, as in the configuration.
        if (Validate(config).errors.empty()) {
            // Points into the caller's vector, so adding or removing elements there could leave
            // this entry dangling.
            m_Configs[config.KeyName] = &config;
        } else {
            m_Configs.erase(config.KeyName);
        }
    }
}

AnalyticABTestModule::Problems AnalyticABTestModule::Validate(const ABTestConfig& config) {
    Problems problems;
    if (IsBlank(config.KeyName)) problems.errors.push_back("AB Key name is empty");
    CheckGroups(config, problems);
    CheckWeights(config, problems);
    CheckSwitches(config, problems);
    return problems;
}

// Walks the running sum: with {50, 0, 50}, r = 50 gives 0 and r = 50.5 gives 2. Skipping weights
// of 0 or less keeps r = 0 from landing on a leading zero-weight group.
int AnalyticABTestModule::PickByWeight(const std::vector<int32_t>& weights, double r) {
    double sum = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        sum += weights[i];
        if (r <= sum) return static_cast<int>(i);
    }
    return -1;
}

int32_t AnalyticABTestModule::DrawIndex(const ABTestConfig& config) {
    double total = 0.0;
    for (int32_t ratio : config.ListRandomRatio) total += ratio > 0 ? ratio : 0;
    const int count = static_cast<int>(config.ListEventsAB.size());
    int index = PickByWeight(config.ListRandomRatio, m_Uniform() * total);
    // Reached when r exceeds the total, as with a supplied generator that returns more than 1. The
    // group is then drawn evenly, capped at the last one. The modulo below needs a count above 0,
    // which SetUpTest ensures.
    if (index < 0) index = std::min(count - 1, static_cast<int>(m_Uniform() * count));
    return index % count;
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, bool isNewInstall,
                                     const std::function<void(const std::string&)>& actionLog) {
    const Problems problems = Validate(config);
    for (const std::string& warning : problems.warnings) Log::Warning(warning);
    if (!problems.errors.empty()) {
        // One broken test must not stop the game: it is left out, the others run.
        for (const std::string& error : problems.errors) Log::Error(error);
        Log::Error("AB Test skipped: " + config.KeyName);
        return;
    }
    if (!config.IsActive || config.ListEventsAB.empty()) return;
    if (config.IsOnlyNewInstall && !isNewInstall) return;
    // A value already stored is final here: it keeps the player in the same group on later runs,
    // even if the weights have changed since.
    if (m_Data.HasKey(config.KeyName)) return;

    const int32_t index = DrawIndex(config);
    const int32_t value = config.IsForceValue ? config.ForceValue : index;
    m_Data.SetInt(config.KeyName, value);
    m_Data.SetInt(std::string(VERSION_PREFIX) + config.KeyName, 1);
    if (actionLog) actionLog(config.ListEventsAB[static_cast<std::size_t>(index)]);
    Log::Info("AB Test: " + config.KeyName);
    Log::Info("AB Value: " + std::to_string(value));
}

bool AnalyticABTestModule::IsActive(std::string_view keyNameAB) {
    const ABTestConfig* config = GetConfig(keyNameAB);
    return config && config->IsActive;
}

bool AnalyticABTestModule::HasValue(std::string_view keyNameAB) {
    return m_Data.HasKey(keyNameAB);
}

// A forced value beats the store, and for a known test the config's DefaultValue takes the place
// of defaultValue. A stored value is wrapped into the present group count, so 5 with 3 groups
// gives 2; negative values pass through unchanged.
int32_t AnalyticABTestModule::GetValue(std::string_view keyNameAB, int32_t defaultValue) {
    const ABTestConfig* config = GetConfig(keyNameAB);
    if (!config) return m_Data.GetInt(keyNameAB, defaultValue);
    if (config->IsForceValue) return config->ForceValue;
    const int32_t value = m_Data.GetInt(keyNameAB, config->DefaultValue);
    const auto count = static_cast<int32_t>(config->ListEventsAB.size());
    if (value < 0 || count == 0) return value;
    return value % count;
}

void AnalyticABTestModule::SetValue(std::string_view keyNameAB, int32_t value) {
    m_Data.SetInt(keyNameAB, value);
}

const ABTestConfig* AnalyticABTestModule::GetConfig(std::string_view keyNameAB) {
    auto it = m_Configs.find(keyNameAB);
    return it == m_Configs.end() ? nullptr : it->second;
}

}  // namespace vyr
