#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// A cent milestone of the total ad revenue: fires `eventName` each time the total crosses the
/// next multiple of `step` (US dollars).
struct RevMilestone {
    float step = 0.0f;
    float value = 0.0f;  ///< the next threshold
    std::string eventName;

    RevMilestone() = default;
    RevMilestone(std::string eventName_, float step_)
        : step(step_), value(step_ > 0.0f ? step_ : 0.0f), eventName(std::move(eventName_)) {}

    /// Moves the threshold past `savedRev`, the total when this milestone last fired.
    void InitRev(float savedRev);
    /// False below the threshold; otherwise moves it past `rev` and answers true.
    bool IsEnoughRev(float rev);
};

void to_json(nlohmann::ordered_json& json, const RevMilestone& milestone);
void from_json(const nlohmann::ordered_json& json, RevMilestone& milestone);

}  // namespace vyr
