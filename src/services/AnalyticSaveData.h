#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// The SDKs that keep a once-only record.
enum class AnalyticDataParamType : int32_t {
    Adjust = 1,
    Firebase = 2,
};

/// Which SDKs already received one once-only event.
struct AnalyticDataParam {
    std::string eventName;
    std::vector<AnalyticDataParamType> listType;
};

/// The once-only events each SDK has already received. Stored by the services hub as one JSON
/// object under "AnalyticEventData" in the encrypted store; one live record per run, registered
/// in `Pool`. Main thread only.
class AnalyticSaveData {
public:
    std::vector<AnalyticDataParam> listParam;

    /// Whether `type` already received `eventName`.
    bool IsPushed(std::string_view eventName, AnalyticDataParamType type) const;
    /// Records that `type` received `eventName` (creating its entry; never twice).
    void AddAnalyticSaveData(std::string_view eventName, AnalyticDataParamType type);
};

void to_json(nlohmann::ordered_json& json, const AnalyticSaveData& data);
/// Members absent keep their creation values; a member of the wrong kind throws.
void from_json(const nlohmann::ordered_json& json, AnalyticSaveData& data);

}  // namespace vyr
