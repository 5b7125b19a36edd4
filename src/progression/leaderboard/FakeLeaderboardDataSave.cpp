/*
 * Derives the board's views from the stored population, seeds and player, and converts that state
 * to and from JSON. The full list runs lowest first while positions count down to 1 at the top, so
 * position p sits at index size minus p. The list building and the position count apply the same
 * insertion rule separately and have to change together, because the rows around the player
 * combine both results. The views work on copies, so the stored entries keep the index they had.
 */
#include "progression/leaderboard/FakeLeaderboardDataSave.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "persistence/IJsonService.h"
#include "persistence/JsonCodec.h"

namespace vyr::fakeleaderboard {

namespace {

using Json = nlohmann::ordered_json;
using Entries = std::vector<FakeLeaderboardUserData>;

/// Before the first entry with at least `trophy` trophies; the end when every one has fewer.
Entries::iterator InsertionPoint(Entries& list, int32_t trophy) {
    // A linear search needs no order across the joined population and seeds: the first entry in
    // list order that reaches the player's trophies decides.
    return std::find_if(list.begin(), list.end(),
                        [trophy](const FakeLeaderboardUserData& e) { return e.trophy >= trophy; });
}

template <class T>
void ReadIf(const Json& json, const char* name, T& value) {
    // An absent or null member leaves the value as it was, so a default-constructed target keeps
    // its defaults.
    if (auto it = json.find(name); it != json.end() && !it->is_null()) it->get_to(value);
}

}  // namespace

bool FakeLeaderboardDataSave::IsComplete() const {
    // Tests presence, not size: an empty population still counts as complete. The views
    // dereference the optionals on the strength of this check.
    return userData && top3 && otherPlayers;
}

Entries FakeLeaderboardDataSave::allPlayers() const {
    if (!IsComplete()) return {};
    Entries list;
    list.reserve(otherPlayers->size() + top3->size() + 1);
    list.insert(list.end(), otherPlayers->begin(), otherPlayers->end());
    list.insert(list.end(), top3->begin(), top3->end());
    // The player goes in before numbering, so the entries below move down one place. The reserve
    // above already counts this extra element.
    list.insert(InsertionPoint(list, userData->trophy), *userData);
    const int n = int(list.size());
    // With four entries, index 0 gets position 4 and index 3 gets position 1.
    for (int i = 0; i < n; ++i) list[std::size_t(i)].index = n - i;
    return list;
}

int FakeLeaderboardDataSave::IndexOfPlayer() const {
    if (!IsComplete()) return -1;
    // The same insertion as allPlayers, without building the list: the player stands before
    // the first entry (population, then seeds) with at least as many trophies.
    const int32_t trophy = userData->trophy;
    auto reaches = [trophy](const FakeLeaderboardUserData& e) { return e.trophy >= trophy; };
    int position = int(std::find_if(otherPlayers->begin(), otherPlayers->end(), reaches) -
                       otherPlayers->begin());
    // The seeds are searched only when nobody in the population reaches the player, as they follow
    // the population in the joined list.
    if (position == int(otherPlayers->size())) {
        position += int(std::find_if(top3->begin(), top3->end(), reaches) - top3->begin());
    }
    const int length = int(otherPlayers->size() + top3->size()) + 1;
    // With five others, three seeds and two entries before the player, the length is 9 and the
    // result is 9 - 2 = 7.
    return length - position;
}

std::optional<FakeLeaderboardUserData> FakeLeaderboardDataSave::playerByIndex(int position) const {
    const Entries list = allPlayers();
    const int at = int(list.size()) - position;
    // Position 0 gives at == size and a position beyond the size gives a negative index; both
    // return no entry.
    if (list.empty() || at < 0 || at >= int(list.size())) return std::nullopt;
    return list[std::size_t(at)];
}

Entries FakeLeaderboardDataSave::top3ContainPlayer() const {
    if (!top3 || !userData) return {};
    Entries copy = *top3;
    copy.insert(InsertionPoint(copy, userData->trophy), *userData);
    // With three seeds the lowest of four drops out, which is the player when all the seeds have
    // at least as many trophies.
    if (copy.size() == 4) copy.erase(copy.begin());
    return copy;
}

Entries FakeLeaderboardDataSave::playersToShowOnListView() const {
    const Entries list = allPlayers();
    const int p = IndexOfPlayer();
    const int n = int(list.size());
    if (list.empty() || p < 0) return {};
    auto at = [&](int position) {
        const int i = n - position;
        // Position 0 maps to i == n, one past the end, so it becomes a default entry instead of an
        // out-of-range read.
        return i >= 0 && i < n ? list[std::size_t(i)] : FakeLeaderboardUserData{};
    };
    // Read from the end: the first rows are the ones below the player.
    Entries rows;
    for (int q = std::min(n - 1, p + 9); q >= p + 1; --q) rows.push_back(at(q));
    rows.push_back(at(p));
    for (int q = p - 1; q >= std::max(0, p - 9); --q) rows.push_back(at(q));
    return rows;
}

void to_json(Json& json, const FakeLeaderboardUserData& entry) {
    json = JsonCodec::ObjectWithRoom(4);
    JsonCodec::Append(json, "index", entry.index);
    JsonCodec::Append(json, "name", entry.name);
    JsonCodec::Append(json, "nationalID", entry.nationalID);
    JsonCodec::Append(json, "trophy", entry.trophy);
}

void from_json(const Json& json, FakeLeaderboardUserData& entry) {
    // Checked first because the member lookups below assume an object; the exception passes to
    // whoever is reading the state.
    if (!json.is_object()) throw JsonReadError("a board entry must be an object");
    ReadIf(json, "index", entry.index);
    ReadIf(json, "name", entry.name);
    ReadIf(json, "nationalID", entry.nationalID);
    ReadIf(json, "trophy", entry.trophy);
}

void to_json(Json& json, const FakeLeaderboardDataSave& save) {
    // Reserved: a growing member list would copy the whole population.
    json = JsonCodec::ObjectWithRoom(5);
    // An unset part is written as null, which the reader skips, so it comes back unset in a fresh
    // object.
    JsonCodec::Append(json, "userData", save.userData ? Json(*save.userData) : Json(nullptr));
    JsonCodec::Append(json, "top3", save.top3 ? Json(*save.top3) : Json(nullptr));
    JsonCodec::Append(json, "otherPlayers",
                      save.otherPlayers ? Json(*save.otherPlayers) : Json(nullptr));
    JsonCodec::Append(json, "lastTime", save.lastTime);
    JsonCodec::Append(json, "gamesFinished", save.gamesFinished);
}

void from_json(const Json& json, FakeLeaderboardDataSave& save) {
    if (!json.is_object()) throw JsonReadError("the board state must be an object");
    // A missing part is no error here: the optional stays as it was, and IsComplete reports the
    // gap for a fresh object.
    if (auto it = json.find("userData"); it != json.end() && !it->is_null()) {
        save.userData = it->get<FakeLeaderboardUserData>();
    }
    if (auto it = json.find("top3"); it != json.end() && !it->is_null()) {
        save.top3 = it->get<Entries>();
    }
    if (auto it = json.find("otherPlayers"); it != json.end() && !it->is_null()) {
        save.otherPlayers = it->get<Entries>();
    }
    ReadIf(json, "lastTime", save.lastTime);
    ReadIf(json, "gamesFinished", save.gamesFinished);
}

}  // namespace vyr::fakeleaderboard
