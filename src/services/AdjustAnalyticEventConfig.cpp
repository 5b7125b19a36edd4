/*
 * Keeps a flat, ordered list of event records and answers its queries by scanning it. The list is
 * filled from JSON through from_json or from two tables through ImportTables, and ApplyTokens then
 * lays tokens over the entries by name. Some event names carry data: the level and revenue queries
 * cut a number out of the name. The table import merges rows by name, but a list read from JSON
 * may hold duplicates.
 */
#include "services/AdjustAnalyticEventConfig.h"

#include <algorithm>
#include <charconv>

#include "persistence/IJsonService.h"
#include "persistence/JsonCodec.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// Accepts the text only when all of it is one int: "12" gives 12, while "12a", " 12", "+12", an
// empty text and a number out of range give nothing. This strictness keeps longer event names out
// of the value lists.
std::optional<int> ParseInt32(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string Trim(std::string_view text) {
    const char* spaces = " \t\r\n";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(spaces);
    return std::string(text.substr(first, last - first + 1));
}

// A column the header lacks and a row too short to reach it both read as an empty cell, so rows
// may leave out trailing cells.
std::string Cell(const std::vector<std::string>& row, std::optional<std::size_t> column) {
    if (!column || *column >= row.size()) return {};
    return Trim(row[*column]);
}

}  // namespace

const PlatformParam* AdjustAnalyticEventConfig::GetEventParam(std::string_view gameEvent) const {
    for (const AdjustEventParam& entry : listData) {
        if (entry.gameEvent == gameEvent) return &entry.param;
    }
    return nullptr;
}

std::map<std::string, std::string, std::less<>> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string, std::less<>> dict;
    for (const AdjustEventParam& entry : listData) {
        if (entry.gameEvent.empty() || entry.param.adjustEventId.empty()) continue;
        // Assigning by key lets a later duplicate replace an earlier one, whereas GetEventParam
        // stops at the first. An entry skipped above does not clear a token already stored.
        dict[entry.gameEvent] = entry.param.adjustEventId;
    }
    return dict;
}

std::vector<int> AdjustAnalyticEventConfig::GetListValueEvent(std::string_view prefix,
                                                              std::string_view end,
                                                              std::string_view ignore) const {
    std::vector<int> values;
    for (const AdjustEventParam& entry : listData) {
        std::string_view name = entry.gameEvent;
        // The prefix may stand anywhere in the name, so "inter_" also matches inside
        // "rev_inter_5"; the ignore text drops such names.
        auto at = name.find(prefix);
        if (at == std::string_view::npos) continue;
        if (!ignore.empty() && name.find(ignore) != std::string_view::npos) continue;
        std::string_view rest = name.substr(at + prefix.size());
        if (!end.empty()) {
            auto stop = rest.find(end);
            if (stop != std::string_view::npos) rest = rest.substr(0, stop);
        }
        // Text that is not a plain number is dropped silently: with the prefix "play_level_",
        // "play_level_7" yields 7, but "play_level_first_time_7" leaves "first_time_7" and yields
        // nothing.
        if (auto value = ParseInt32(rest)) values.push_back(*value);
    }
    return values;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListCentMilestones() const {
    std::vector<RevMilestone> list;
    for (const AdjustEventParam& entry : listData) {
        const std::string& name = entry.gameEvent;
        static constexpr std::string_view PREFIX = "rev_all_ad_";
        static constexpr std::string_view SUFFIX = "_cent";
        auto at = name.find(PREFIX);
        if (at == std::string::npos) continue;
        std::string_view rest = std::string_view(name).substr(at + PREFIX.size());
        auto stop = rest.find(SUFFIX);
        if (stop == std::string_view::npos) continue;
        auto cents = ParseInt32(rest.substr(0, stop));
        if (!cents) continue;
        Log::Info(name + ":" + std::to_string(*cents));
        // For "rev_all_ad_50_cent" the text between prefix and suffix is 50, so the step is 0.5.
        // The cast comes before the division, which would otherwise lose the fraction.
        list.emplace_back(name, static_cast<float>(*cents) / 100.0f);
    }
    return list;
}

std::vector<std::string> AdjustAnalyticEventConfig::GetIgnoredFirebaseEvents() const {
    std::vector<std::string> names;
    for (const AdjustEventParam& entry : listData) {
        if (!entry.param.isPushEventFirebase) names.push_back(entry.gameEvent);
    }
    return names;
}

std::vector<std::string> AdjustAnalyticEventConfig::GetAdjustRevenueEvents() const {
    std::vector<std::string> names;
    for (const AdjustEventParam& entry : listData) {
        if (entry.param.isAdjustRev) names.push_back(entry.gameEvent);
    }
    return names;
}

// Finds the entry by name or appends a blank one, so a second table updates rows in place. The
// reference points into listData and may dangle after the next append, so finish with it before
// calling again.
AdjustEventParam& AdjustAnalyticEventConfig::Entry(const std::string& gameEvent) {
    for (AdjustEventParam& entry : listData) {
        if (entry.gameEvent == gameEvent) return entry;
    }
    listData.push_back({gameEvent, {}});
    return listData.back();
}

void AdjustAnalyticEventConfig::ApplyTable(const Table& table, bool isDefault) {
    if (table.empty()) return;
    std::optional<std::size_t> adjust, firebase, revenue;
    const std::vector<std::string>& header = table.front();
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string title = Trim(header[i]);
        if (title == "Adjust" && !adjust) adjust = i;
        if (title == "Firebase" && !firebase) firebase = i;
        if (title == "Adjust in app revenue" && !revenue) revenue = i;
    }
    for (std::size_t r = 1; r < table.size(); ++r) {
        const std::vector<std::string>& row = table[r];
        std::string name = row.empty() ? std::string() : Trim(row.front());
        if (name.empty()) continue;
        AdjustEventParam& entry = Entry(name);
        // The fields are rewritten, not merged. When the marketing table repeats a default event,
        // an empty token cell clears the earlier token, and the Firebase flag goes off unless that
        // row says TRUE.
        entry.param.adjustEventId = Cell(row, adjust);
        entry.param.isAdjustRev = Cell(row, revenue) == "TRUE";
        entry.param.isPushEventFirebase = isDefault || Cell(row, firebase) == "TRUE";
        entry.param.isUnique = name.find("unique") != std::string::npos;
    }
}

void AdjustAnalyticEventConfig::ImportTables(const Table& defaultTable,
                                             const Table& marketingTable) {
    // Clearing also drops tokens set by ApplyTokens, so apply them after an import.
    listData.clear();
    ApplyTable(defaultTable, true);
    ApplyTable(marketingTable, false);
}

void AdjustAnalyticEventConfig::ApplyTokens(
    const std::map<std::string, std::string, std::less<>>& tokens) {
    for (AdjustEventParam& entry : listData) {
        auto it = tokens.find(entry.gameEvent);
        if (it != tokens.end()) entry.param.adjustEventId = it->second;
    }
}

namespace {

using Json = nlohmann::ordered_json;

// Hands the callback a reader that fills a field only when its member is present and leaves the
// default otherwise. A failed read becomes an exception that names the path, such as
// "listData[2].param.isUnique".
template <class F>
void ReadMembers(const Json& json, const std::string& where, F&& each) {
    if (!json.is_object()) throw JsonReadError("member " + where + " must be an object");
    each([&](const char* name, auto& field) {
        if (json.contains(name) && !JsonCodec::Read(json[name], field)) {
            throw JsonReadError("member " + where + "." + name + " has the wrong kind");
        }
    });
}

}  // namespace

void to_json(Json& json, const AdjustAnalyticEventConfig& config) {
    json = Json::object();
    json["configUrl"] = {{"defaultEventUrl", config.configUrl.defaultEventUrl},
                         {"appVersion", config.configUrl.appVersion},
                         {"marketingEventUrl", config.configUrl.marketingEventUrl}};
    Json list = Json::array();
    for (const AdjustEventParam& entry : config.listData) {
        list.push_back({{"gameEvent", entry.gameEvent},
                        {"param",
                         {{"adjustEventId", entry.param.adjustEventId},
                          {"isPushEventFirebase", entry.param.isPushEventFirebase},
                          {"isAdjustRev", entry.param.isAdjustRev},
                          {"isUnique", entry.param.isUnique}}}});
    }
    json["listData"] = std::move(list);
}

void from_json(const Json& json, AdjustAnalyticEventConfig& config) {
    if (!json.is_object()) throw JsonReadError("must hold a JSON object");
    if (json.contains("configUrl")) {
        ReadMembers(json["configUrl"], "configUrl", [&](auto read) {
            read("defaultEventUrl", config.configUrl.defaultEventUrl);
            read("appVersion", config.configUrl.appVersion);
            read("marketingEventUrl", config.configUrl.marketingEventUrl);
        });
    }
    // Without a listData member the entries already in the config stay; with one they are
    // replaced, but only once it is known to be an array.
    if (!json.contains("listData")) return;
    const Json& list = json["listData"];
    if (!list.is_array()) throw JsonReadError("member listData must be an array");
    config.listData.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "listData[" + std::to_string(i) + "]";
        // Each entry starts from the defaults, so a row without "param" has an empty token and its
        // flags off, which leaves it out of GetDictEvent and puts it in GetIgnoredFirebaseEvents.
        AdjustEventParam entry;
        ReadMembers(list[i], where, [&](auto read) { read("gameEvent", entry.gameEvent); });
        if (list[i].contains("param")) {
            ReadMembers(list[i]["param"], where + ".param", [&](auto read) {
                read("adjustEventId", entry.param.adjustEventId);
                read("isPushEventFirebase", entry.param.isPushEventFirebase);
                read("isAdjustRev", entry.param.isAdjustRev);
                read("isUnique", entry.param.isUnique);
            });
        }
        config.listData.push_back(std::move(entry));
    }
}

// One bad row or cell rejects the entire table, so the caller does not get a partly read one. An
// empty array gives an empty table, which ApplyTable ignores.
std::optional<AdjustAnalyticEventConfig::Table> ReadEventTable(const Json& json) {
    if (!json.is_array()) return std::nullopt;
    AdjustAnalyticEventConfig::Table table;
    for (const Json& row : json) {
        if (!row.is_array()) return std::nullopt;
        std::vector<std::string> cells;
        for (const Json& cell : row) {
            if (!cell.is_string()) return std::nullopt;
            cells.push_back(cell.get<std::string>());
        }
        table.push_back(std::move(cells));
    }
    return table;
}

}  // namespace vyr
