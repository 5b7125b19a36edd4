/*
 * Keeps log messages in one process-wide list that AddLog trims and GetLog exposes by reference.
 */
#include "persistence/SaveLog.h"

#include <nlohmann/json.hpp>

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

std::vector<Logs>& List() {
    static std::vector<Logs> listLogs;
    return listLogs;
}

// Gives EngineState the means to empty the list.
const EngineState::Facility kLogs{[] { SaveLog::Clear(); }};

}  // namespace

void to_json(nlohmann::ordered_json& json, const Logs& log) {
    json = nlohmann::ordered_json::object();
    json["condition"] = log.condition;
    json["stackTrace"] = log.stackTrace;
    json["type"] = static_cast<int>(log.type);
    json["dateTime"] = log.dateTime;
}

void SaveLog::AddLog(Logs log) {
    auto& list = List();
    // Dropping the oldest half at once keeps appends cheap on average.
    if (list.size() >= CAPACITY) list.erase(list.begin(), list.begin() + CAPACITY / 2);
    // With 4000 messages held, the erase leaves 2000 and this append makes 2001.
    list.push_back(std::move(log));
}

// Refers to the live list, so a later AddLog can invalidate iterators.
const std::vector<Logs>& SaveLog::GetLog() {
    return List();
}

void SaveLog::Clear() {
    List().clear();
}

}  // namespace vyr
