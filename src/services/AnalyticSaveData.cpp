/*
 * Looks up and records which SDKs have received an event, and converts that record to and from
 * JSON. Lookups go through listParam by event name, and loading swaps in a whole new list once
 * every element has been read.
 */
#include "services/AnalyticSaveData.h"

#include <algorithm>

#include "persistence/IJsonService.h"
#include "persistence/JsonCodec.h"

namespace vyr {

bool AnalyticSaveData::IsPushed(std::string_view eventName, AnalyticDataParamType type) const {
    for (const AnalyticDataParam& entry : listParam) {
        // The search goes on past a matching name that lacks the type, because from_json does not
        // merge entries of equal name.
        if (entry.eventName != eventName) continue;
        if (std::find(entry.listType.begin(), entry.listType.end(), type) != entry.listType.end())
            return true;
    }
    return false;
}

void AnalyticSaveData::AddAnalyticSaveData(std::string_view eventName, AnalyticDataParamType type) {
    auto it = std::find_if(listParam.begin(), listParam.end(), [&](const AnalyticDataParam& entry) {
        return entry.eventName == eventName;
    });
    if (it == listParam.end()) {
        listParam.push_back({std::string(eventName), {}});
        // push_back may move the storage, so the iterator is taken afresh.
        it = std::prev(listParam.end());
    }
    if (std::find(it->listType.begin(), it->listType.end(), type) == it->listType.end()) {
        it->listType.push_back(type);
    }
}

void to_json(nlohmann::ordered_json& json, const AnalyticSaveData& data) {
    json = nlohmann::ordered_json::object();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AnalyticDataParam& entry : data.listParam) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        list.push_back(
            {{"eventName", entry.eventName}, {"listType", JsonCodec::Write(entry.listType)}});
    }
    json["listParam"] = std::move(list);
}

void from_json(const nlohmann::ordered_json& json, AnalyticSaveData& data) {
    if (!json.is_object()) throw JsonReadError("AnalyticSaveData: not an object");
    // Operator [] on a const value needs the key to exist, so absence is ruled out first. An
    // absent list keeps the current one, while null empties it.
    if (!json.contains("listParam")) return;
    const auto& list = json["listParam"];
    if (list.is_null()) {
        data.listParam.clear();
        return;
    }
    if (!list.is_array()) throw JsonReadError("AnalyticSaveData.listParam");
    // Gathered apart, so a throw halfway leaves data.listParam untouched.
    std::vector<AnalyticDataParam> entries;
    for (const auto& element : list) {
        if (!element.is_object()) throw JsonReadError("AnalyticSaveData.listParam[]");
        // An element without eventName is kept under an empty name, and one without listType with
        // no SDK.
        AnalyticDataParam entry;
        if (element.contains("eventName") &&
            !JsonCodec::Read(element["eventName"], entry.eventName))
            throw JsonReadError("AnalyticSaveData.listParam[].eventName");
        if (element.contains("listType") && !JsonCodec::Read(element["listType"], entry.listType))
            throw JsonReadError("AnalyticSaveData.listParam[].listType");
        entries.push_back(std::move(entry));
    }
    data.listParam = std::move(entries);
}

}  // namespace vyr
