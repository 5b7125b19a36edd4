/*
 * Tracks when a running ad-revenue total reaches its next milestone, and stores that state as
 * JSON. InitRev rebuilds the threshold from a saved total; IsEnoughRev then compares each new
 * total with it and advances it on a hit. The text names of the revenue types are defined here
 * too.
 */
#include "services/RevMilestone.h"

#include <cmath>

#include "persistence/IJsonService.h"
#include "persistence/JsonCodec.h"
#include "persistence/NumberText.h"
#include "platform/core/Log.h"
#include "services/RevAdType.h"

namespace vyr {

std::string_view RevAdTypeName(RevAdType type) {
    switch (type) {
        case RevAdType::BANNER:
            return "BANNER";
        case RevAdType::INTER:
            return "INTER";
        case RevAdType::REWARD:
            return "REWARD";
        case RevAdType::INTER_N_REWARD:
            return "INTER_N_REWARD";
    }
    return "UNKNOWN";
}

namespace {

float NextThreshold(float step, float rev) {
    // The negated test also catches NaN, which step <= 0 would let through to the division.
    if (!(step > 0.0f)) return 0.0f;
    // A total exactly on a multiple moves to the next one: step 0.5 gives 1.5 for a rev of 1.0 and
    // for 1.2.
    return step * (std::floor(rev / step) + 1.0f);
}

}  // namespace

void RevMilestone::InitRev(float savedRev) {
    value = NextThreshold(step, savedRev);
    Log::Info("Init Rev:" + eventName);
    Log::Info("Init Last Rev:" + NumberText::Format(savedRev));
    Log::Info("Init new milestone:" + NumberText::Format(value));
}

bool RevMilestone::IsEnoughRev(float rev) {
    if (rev < value) return false;
    // Several multiples crossed at once count as one hit: with step 0.5 and threshold 0.5, a total
    // of 1.7 answers true once and moves the threshold to 2.0.
    value = NextThreshold(step, rev);
    Log::Info(eventName + " new milestone: " + NumberText::Format(value));
    return true;
}

void to_json(nlohmann::ordered_json& json, const RevMilestone& milestone) {
    json = JsonCodec::ObjectWithRoom(3);
    JsonCodec::Append(json, "step", JsonCodec::Write(milestone.step));
    JsonCodec::Append(json, "value", JsonCodec::Write(milestone.value));
    JsonCodec::Append(json, "eventName", milestone.eventName);
}

void from_json(const nlohmann::ordered_json& json, RevMilestone& milestone) {
    if (!json.is_object()) throw JsonReadError("RevMilestone: not an object");
    auto read = [&](const char* name, auto& field) {
        // An absent key leaves the field as it was; a value that cannot be read throws.
        if (json.contains(name) && !JsonCodec::Read(json[name], field)) {
            throw JsonReadError(std::string("RevMilestone.") + name);
        }
    };
    read("step", milestone.step);
    read("value", milestone.value);
    read("eventName", milestone.eventName);
}

}  // namespace vyr
