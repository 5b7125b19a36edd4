/*
 * Turns the player record, its saved board and the board's fruits into JSON and back, driven by
 * the records' own member visitors so that names and order come from one place. Loading goes from
 * text through the JSON service to ReadPlayerRecord, which fills a fresh record, gathers missing,
 * malformed and unknown names, and mends the board last. The from_json hooks run the same readers
 * but turn a failure into JsonReadError and drop the warnings.
 */
#include "persistence/PlayerSecretJson.h"

#include <set>
#include <type_traits>

#include "persistence/BoardSanitizer.h"
#include "persistence/JsonCodec.h"
#include "platform/core/JsonText.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

/// Reads one saved fruit; false when an entry is not an object or a member has the wrong kind.
bool ReadFruit(const Json& json, DataFruitSave& fruit, std::string& problem) {
    if (!json.is_object()) {
        problem = "not an object";
        return false;
    }
    // The visitor cannot be stopped early, so this flag turns the remaining visits into no-ops and
    // keeps the first problem as the one reported. Members read before it have already been
    // written to the fruit. A member that is absent keeps its creation value.
    bool ok = true;
    DataFruitSave::VisitMembers(fruit, [&](const char* name, auto& member) {
        auto found = json.find(name);
        if (ok && found != json.end() && !JsonCodec::Read(*found, member)) {
            problem = std::string("member ") + name + " is not a valid value";
            ok = false;
        }
    });
    return ok;
}

/// Reads the saved board; broken fruit entries are dropped with a warning. False when the board
/// itself or one of its counters has the wrong kind (`malformedName` then names it).
bool ReadBoard(const Json& json, PlayerLevelDataSave& board, std::vector<std::string>& warnings,
               std::string& malformedName) {
    // Starting from a new board means nothing of the caller's earlier one survives, and a null
    // value reads as an empty board instead of an error.
    board = PlayerLevelDataSave{};
    if (json.is_null()) return true;
    if (!json.is_object()) {
        malformedName = "playerLevelDataSave";
        return false;
    }
    // An absent counter counts as read and keeps its creation value; only a present one of the
    // wrong kind fails.
    auto readCounter = [&](const char* name, auto& member) {
        auto found = json.find(name);
        if (found == json.end() || JsonCodec::Read(*found, member)) return true;
        malformedName = std::string("playerLevelDataSave.") + name;
        return false;
    };
    if (auto fruits = json.find("allFruitData"); fruits != json.end() && !fruits->is_null()) {
        if (!fruits->is_array()) {
            malformedName = "playerLevelDataSave.allFruitData";
            return false;
        }
        // Warnings carry the position in the stored array, not in the board: when entry 1 of three
        // is broken, the text says fruit 1 and entry 2 ends up at index 1 of allFruitData.
        for (std::size_t i = 0; i < fruits->size(); ++i) {
            DataFruitSave fruit;
            std::string problem;
            if (ReadFruit((*fruits)[i], fruit, problem)) {
                board.allFruitData.push_back(fruit);
            } else {
                warnings.push_back("Saved fruit " + std::to_string(i) + " dropped: " + problem);
            }
        }
    }
    // The chain stops at the first bad counter, so malformedName names one member even when
    // several are wrong.
    return readCounter("fruitSpawned", board.fruitSpawned) &&
           readCounter("currentScore", board.currentScore) &&
           readCounter("typeVariousShape", board.typeVariousShape);
}

// Counts by visiting a default-built record, once per record type, so the number follows the
// member visitor when a field is added.
template <class Record>
std::size_t MemberCount() {
    static const std::size_t count = [] {
        std::size_t n = 0;
        Record record;
        Record::VisitMembers(record, [&n](const char*, const auto&) { ++n; });
        return n;
    }();
    return count;
}

// Tells the computed properties apart from unknown members: they are written for readers of the
// JSON, and on loading they are neither restored nor listed as ignored.
bool IsProperty(const std::string& name) {
    for (const char* property : PLAYER_SECRET_PROPERTIES) {
        if (name == property) return true;
    }
    return false;
}

}  // namespace

void to_json(Json& json, const DataFruitSave& fruit) {
    json = JsonCodec::ObjectWithRoom(MemberCount<DataFruitSave>());
    DataFruitSave::VisitMembers(fruit, [&](const char* name, const auto& member) {
        JsonCodec::Append(json, name, JsonCodec::Write(member));
    });
}

// On a throw the fruit may already hold the members read before the bad one, unlike the player
// record, which is replaced whole or not at all.
void from_json(const Json& json, DataFruitSave& fruit) {
    std::string problem;
    if (!ReadFruit(json, fruit, problem)) throw JsonReadError("saved fruit: " + problem);
}

void to_json(Json& json, const PlayerLevelDataSave& board) {
    Json fruits = Json::array();
    fruits.get_ref<Json::array_t&>().reserve(board.allFruitData.size());
    for (const DataFruitSave& fruit : board.allFruitData) fruits.push_back(Json(fruit));
    // The 4 matches the members appended below; change both together.
    json = JsonCodec::ObjectWithRoom(4);
    JsonCodec::Append(json, "allFruitData", std::move(fruits));
    JsonCodec::Append(json, "fruitSpawned", JsonCodec::Write(board.fruitSpawned));
    JsonCodec::Append(json, "currentScore", JsonCodec::Write(board.currentScore));
    JsonCodec::Append(json, "typeVariousShape", JsonCodec::Write(board.typeVariousShape));
}

void from_json(const Json& json, PlayerLevelDataSave& board) {
    std::vector<std::string> warnings;
    std::string malformed;
    if (!ReadBoard(json, board, warnings, malformed)) {
        throw JsonReadError("member " + malformed + " is not a valid value");
    }
    BoardSanitizer::Sanitize(board);
}

void to_json(Json& json, const PlayerSecret& record) {
    // The members, then the three computed properties.
    json = JsonCodec::ObjectWithRoom(MemberCount<PlayerSecret>() + 3);
    PlayerSecret::VisitMembers(record, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        // The board has a hook of its own that writes a nested object, so it is picked out at
        // compile time.
        if constexpr (std::is_same_v<T, PlayerLevelDataSave>) {
            JsonCodec::Append(json, name, Json(member));
        } else {
            JsonCodec::Append(json, name, JsonCodec::Write(member));
        }
    });
    JsonCodec::Append(json, "IsFirstTime", record.IsFirstTime());
    JsonCodec::Append(json, "LevelSessionCount", record.LevelSessionCount());
    JsonCodec::Append(json, "isLevelChangeShape", record.isLevelChangeShape());
}

// The target is assigned only after the whole document has been read, so a throw leaves it as it
// was.
void from_json(const Json& json, PlayerSecret& record) {
    PlayerRecordReading reading = ReadPlayerRecord(json);
    if (!reading.record) throw JsonReadError(reading.failure);
    record = std::move(*reading.record);
}

PlayerRecordReading ReadPlayerRecord(const Json& json) {
    PlayerRecordReading reading;
    if (!json.is_object()) {
        reading.failure = "the document is not a JSON object";
        return reading;
    }
    // Reading into a new record is what gives missing members their creation values, such as level
    // 1 with no gold.
    PlayerSecret record;
    std::set<std::string> known;
    // The visit carries on past a malformed member, so one reading lists them all; the board alone
    // adds at most one name.
    PlayerSecret::VisitMembers(record, [&](const char* name, auto& member) {
        using T = std::decay_t<decltype(member)>;
        known.insert(name);
        auto found = json.find(name);
        if (found == json.end()) {
            reading.missing.emplace_back(name);
            return;
        }
        if constexpr (std::is_same_v<T, PlayerLevelDataSave>) {
            std::string malformedName;
            if (!ReadBoard(*found, member, reading.warnings, malformedName)) {
                reading.malformed.push_back(malformedName);
            }
        } else if (!JsonCodec::Read(*found, member)) {
            reading.malformed.emplace_back(name);
        }
    });
    for (const auto& [name, value] : json.items()) {
        if (!known.contains(name) && !IsProperty(name)) reading.ignored.push_back(name);
    }
    // Returning before the record is set is what marks the failure, while the lists stay filled
    // for the caller. With gold and level both wrong, the text ends in "kind: gold level".
    if (!reading.malformed.empty()) {
        reading.failure = "members of the wrong kind:";
        for (const std::string& name : reading.malformed) reading.failure += " " + name;
        return reading;
    }
    for (std::string& warning : BoardSanitizer::Sanitize(record.playerLevelDataSave)) {
        reading.warnings.push_back(std::move(warning));
    }
    reading.record = std::move(record);
    return reading;
}

PlayerRecordReading ReadPlayerRecordText(std::string_view text, const IJsonService& jsonService) {
    auto json = jsonService.Parse(text);
    if (!json) {
        PlayerRecordReading reading;
        // Depth is checked only once parsing has failed, to pick the message that tells nesting
        // beyond the limit from broken syntax.
        reading.failure = JsonText::NestsDeeperThan(text, JsonText::MAX_DEPTH)
                              ? "the text nests arrays and objects deeper than " +
                                    std::to_string(JsonText::MAX_DEPTH) + " levels"
                              : "the text is not valid JSON";
        return reading;
    }
    return ReadPlayerRecord(*json);
}

}  // namespace vyr
