/*
 * Holds ad and revenue state, copies it, and converts it to and from JSON. Init installs the event
 * callback and rebuilds the cent milestones, each taking its threshold from the total kept for its
 * step in dictMilestoneCentRev. The JSON leaves out the callback and the custom parameter
 * providers, so a freshly read object has neither until Init and SetDictEventParam supply them.
 * Reading tolerates absent keys but throws on values it cannot convert.
 */
#include "services/ServiceData.h"

#include "persistence/IJsonService.h"
#include "persistence/JsonCodec.h"
#include "persistence/NumberText.h"
#include "platform/core/Log.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace vyr {

// Members take their defaults first and are then overwritten by the assignment, which keeps the
// list of copied members in one place.
ServiceData::ServiceData(const ServiceData& other) {
    *this = other;
}

// Written out because dictCustomParams is a unique_ptr, which cannot be copied by default. A new
// member must be added here too, or the target silently keeps its old value.
ServiceData& ServiceData::operator=(const ServiceData& other) {
    if (this == &other) return *this;
    isNoAds = other.isNoAds;
    isNoAdsReward = other.isNoAdsReward;
    isInterFallbackForReward = other.isInterFallbackForReward;
    timeCheckType = other.timeCheckType;
    // A deep copy gives each object its own map, so a provider added to one later does not appear
    // in the other; null stays null.
    dictCustomParams = other.dictCustomParams
                           ? std::make_unique<std::map<std::string, ParamProvider, std::less<>>>(
                                 *other.dictCustomParams)
                           : nullptr;
    m_PushEventAction = other.m_PushEventAction;
    revTotalAd = other.revTotalAd;
    revInterAd = other.revInterAd;
    dictMilestoneInter = other.dictMilestoneInter;
    revRewardAd = other.revRewardAd;
    dictMilestoneReward = other.dictMilestoneReward;
    revBannerAd = other.revBannerAd;
    dictMilestoneBanner = other.dictMilestoneBanner;
    revInterNReward = other.revInterNReward;
    dictMilestoneRewardNInter = other.dictMilestoneRewardNInter;
    lastRevFBPurchase = other.lastRevFBPurchase;
    dictMilestoneCentRev = other.dictMilestoneCentRev;
    ListRevMilestones = other.ListRevMilestones;
    m_ListSetup = other.m_ListSetup;
    return *this;
}

// The constructor also sets the first threshold to the step, so the 5 cent entry starts out
// waiting for 0.05.
std::vector<RevMilestone> ServiceData::DefaultMilestones() {
    return {{"rev_all_ad_1_cent", 0.01f},
            {"rev_all_ad_5_cent", 0.05f},
            {"rev_all_ad_10_cent", 0.1f},
            {"rev_all_ad_50_cent", 0.5f},
            {"rev_all_ad_100_cent", 1.0f}};
}

// Calling this again replaces the callback and rebuilds the list, while the totals in
// dictMilestoneCentRev stay.
void ServiceData::Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction) {
    m_PushEventAction = std::move(pushEventAction);
    // The four count-milestone maps always exist here (value members), so only the cent
    // milestones need rebuilding.
    InitRevMilestone(config);
}

void ServiceData::InitRevMilestone(const AdjustAnalyticEventConfig* config) {
    // The whole list is replaced, so thresholds read from JSON are dropped and computed afresh
    // below. Without a config the list comes from m_ListSetup.
    ListRevMilestones = config ? config->GetListCentMilestones() : m_ListSetup;
    for (RevMilestone& milestone : ListRevMilestones) {
        // try_emplace keeps an existing total and inserts 0 for a new step. With step 0.05, a kept
        // total of 0.12 puts the threshold at 0.15, and a new entry puts it at 0.05. The step is
        // matched as an exact float.
        auto [it, added] = dictMilestoneCentRev.try_emplace(milestone.step, 0.0f);
        milestone.InitRev(it->second);
    }
}

// A second provider for the same event replaces the first. An empty one is ignored, so it cannot
// be used to remove an earlier registration.
void ServiceData::SetDictEventParam(std::string_view eventName, ParamProvider provider) {
    if (!provider) return;
    if (!dictCustomParams) {
        dictCustomParams = std::make_unique<std::map<std::string, ParamProvider, std::less<>>>();
    }
    (*dictCustomParams)[std::string(eventName)] = std::move(provider);
}

// The result points into the map and is null when nothing is registered. Adding other events
// leaves it valid, but assigning to this ServiceData replaces the map and leaves the pointer
// dangling.
const ServiceData::ParamProvider* ServiceData::FindEventParam(std::string_view eventName) const {
    if (!dictCustomParams) return nullptr;
    auto it = dictCustomParams->find(eventName);
    return it == dictCustomParams->end() ? nullptr : &it->second;
}

namespace {

using Json = nlohmann::ordered_json;

// JSON object keys are strings, so each float step is written as text that ReadCentMap parses
// back.
Json WriteCentMap(const std::map<float, float>& values) {
    Json object = Json::object();
    for (const auto& [step, rev] : values) object[NumberText::Format(step)] = JsonCodec::Write(rev);
    return object;
}

// Null empties the map. Other input is gathered in a local map first, so a bad key or value
// halfway through leaves out unchanged.
bool ReadCentMap(const Json& json, std::map<float, float>& out) {
    if (json.is_null()) {
        out.clear();
        return true;
    }
    if (!json.is_object()) return false;
    std::map<float, float> values;
    for (const auto& [key, element] : json.items()) {
        auto step = NumberText::ParseFloat(key);
        float rev = 0.0f;
        if (!step || !JsonCodec::Read(element, rev)) return false;
        values[*step] = rev;
    }
    out = std::move(values);
    return true;
}

// A value that is not an array returns false, but a bad element makes its from_json throw. Both
// leave out unchanged, because it is assigned after the loop.
template <class T>
bool ReadList(const Json& json, std::vector<T>& out) {
    if (json.is_null()) {
        out.clear();
        return true;
    }
    if (!json.is_array()) return false;
    std::vector<T> values;
    for (const Json& element : json) {
        T value{};
        from_json(element, value);
        values.push_back(std::move(value));
    }
    out = std::move(values);
    return true;
}

Json WriteList(const std::vector<RevMilestone>& list) {
    Json array = Json::array();
    for (const RevMilestone& milestone : list) {
        Json element;
        to_json(element, milestone);
        array.push_back(std::move(element));
    }
    return array;
}

}  // namespace

// A new saved member needs an Append here, a matching read in from_json, and a higher room count:
// 17 is the number of keys written now.
void to_json(Json& json, const ServiceData& data) {
    // Reserved: a growing member list would copy the maps and lists written before.
    json = JsonCodec::ObjectWithRoom(17);
    JsonCodec::Append(json, "isNoAds", data.isNoAds);
    JsonCodec::Append(json, "isNoAdsReward", data.isNoAdsReward);
    JsonCodec::Append(json, "isInterFallbackForReward", data.isInterFallbackForReward);
    JsonCodec::Append(json, "timeCheckType", JsonCodec::Write(data.timeCheckType));
    JsonCodec::Append(json, "revTotalAd", JsonCodec::Write(data.revTotalAd));
    JsonCodec::Append(json, "revInterAd", JsonCodec::Write(data.revInterAd));
    JsonCodec::Append(json, "dictMilestoneInter", JsonCodec::Write(data.dictMilestoneInter));
    JsonCodec::Append(json, "revRewardAd", JsonCodec::Write(data.revRewardAd));
    JsonCodec::Append(json, "dictMilestoneReward", JsonCodec::Write(data.dictMilestoneReward));
    JsonCodec::Append(json, "revBannerAd", JsonCodec::Write(data.revBannerAd));
    JsonCodec::Append(json, "dictMilestoneBanner", JsonCodec::Write(data.dictMilestoneBanner));
    JsonCodec::Append(json, "revInterNReward", JsonCodec::Write(data.revInterNReward));
    JsonCodec::Append(json, "dictMilestoneRewardNInter",
                      JsonCodec::Write(data.dictMilestoneRewardNInter));
    JsonCodec::Append(json, "lastRevFBPurchase", JsonCodec::Write(data.lastRevFBPurchase));
    JsonCodec::Append(json, "dictMilestoneCentRev", WriteCentMap(data.dictMilestoneCentRev));
    JsonCodec::Append(json, "ListRevMilestones", WriteList(data.ListRevMilestones));
    JsonCodec::Append(json, "m_ListSetup", WriteList(data.m_ListSetup));
}

// Fields are filled in place, one after another, so a throw leaves the earlier ones updated and
// the later ones old. A caller that must keep its previous state should read into a separate
// object.
void from_json(const Json& json, ServiceData& data) {
    if (!json.is_object()) throw JsonReadError("ServiceData: not an object");
    auto read = [&](const char* name, auto& field) {
        // An absent key keeps the field's current value, so JSON written before a member existed
        // still loads.
        if (json.contains(name) && !JsonCodec::Read(json[name], field)) {
            throw JsonReadError(std::string("ServiceData.") + name);
        }
    };
    read("isNoAds", data.isNoAds);
    read("isNoAdsReward", data.isNoAdsReward);
    read("isInterFallbackForReward", data.isInterFallbackForReward);
    read("timeCheckType", data.timeCheckType);
    read("revTotalAd", data.revTotalAd);
    read("revInterAd", data.revInterAd);
    read("dictMilestoneInter", data.dictMilestoneInter);
    read("revRewardAd", data.revRewardAd);
    read("dictMilestoneReward", data.dictMilestoneReward);
    read("revBannerAd", data.revBannerAd);
    read("dictMilestoneBanner", data.dictMilestoneBanner);
    read("revInterNReward", data.revInterNReward);
    read("dictMilestoneRewardNInter", data.dictMilestoneRewardNInter);
    read("lastRevFBPurchase", data.lastRevFBPurchase);
    // For this map and the two lists below, an explicit null clears the container, while an absent
    // key leaves it alone.
    if (json.contains("dictMilestoneCentRev") &&
        !ReadCentMap(json["dictMilestoneCentRev"], data.dictMilestoneCentRev)) {
        throw JsonReadError("ServiceData.dictMilestoneCentRev");
    }
    if (json.contains("ListRevMilestones") &&
        !ReadList(json["ListRevMilestones"], data.ListRevMilestones)) {
        throw JsonReadError("ServiceData.ListRevMilestones");
    }
    if (json.contains("m_ListSetup") && !ReadList(json["m_ListSetup"], data.m_ListSetup)) {
        throw JsonReadError("ServiceData.m_ListSetup");
    }
}

}  // namespace vyr
