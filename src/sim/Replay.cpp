/*
 * Writes a recorded run to a checksummed JSON document and reads it back. Saving turns the record
 * into JSON, with events as short arrays, frame times as runs and stored data as Base64, then adds
 * a digest of the compact text. Loading goes the other way in a fixed order: parse, format,
 * version, checksum, and only then the members. The small helpers come in writer and reader pairs
 * that must agree on array positions and words; the readers throw on bad input, and Load turns
 * that into an error message.
 */
#include "sim/Replay.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/crypto/Crypto.h"
#include "platform/render/Screen.h"
#include "sim/AtomicFile.h"

namespace vyr {

namespace {

using Json = nlohmann::ordered_json;

// These words are part of the file format and must match the KINDS table in EventFrom, or saved
// events can no longer be read.
const char* InputKindName(FedInput::Kind kind) {
    switch (kind) {
        case FedInput::Kind::PointerDown:
            return "down";
        case FedInput::Kind::PointerMove:
            return "move";
        case FedInput::Kind::PointerUp:
            return "up";
        case FedInput::Kind::KeyDown:
            return "keydown";
        case FedInput::Kind::KeyUp:
            return "keyup";
        case FedInput::Kind::ReleaseAll:
            return "releaseall";
    }
    return "down";
}

// The order is the format: ScreenFrom reads the seven numbers back by position, so a new one
// belongs at the end and in both functions.
Json ScreenJson(const ReplayScreen& s) {
    return Json::array(
        {s.width, s.height, s.pixelScale, s.safeArea.x, s.safeArea.y, s.safeArea.w, s.safeArea.h});
}

ReplayScreen ScreenFrom(const Json& j) {
    ReplayScreen s;
    s.width = j.at(0).get<int>();
    s.height = j.at(1).get<int>();
    s.pixelScale = j.at(2).get<float>();
    s.safeArea = {j.at(3).get<float>(), j.at(4).get<float>(), j.at(5).get<float>(),
                  j.at(6).get<float>()};
    return s;
}

/// [frame, kind, ...]: pointers add id, touch, x, y; keys add the key's name; focus and pause
/// add the new state; screen adds the screen's seven numbers.
Json EventJson(const ReplayEvent& e) {
    switch (e.kind) {
        case ReplayEvent::Kind::Focus:
            return Json::array({e.frame, "focus", e.value});
        case ReplayEvent::Kind::Pause:
            return Json::array({e.frame, "pause", e.value});
        case ReplayEvent::Kind::Screen:
            return Json::array({e.frame, "screen", ScreenJson(e.screen)});
        case ReplayEvent::Kind::Input:
            break;
    }
    const FedInput& in = e.input;
    Json j = Json::array({e.frame, InputKindName(in.kind)});
    // The array's length depends on the kind: a touch going down before frame 12 becomes [12,
    // "down", id, true, x, y], a key press [12, "keydown", name], and a release of all inputs just
    // [12, "releaseall"].
    if (in.kind == FedInput::Kind::KeyDown || in.kind == FedInput::Kind::KeyUp) {
        j.push_back(std::string(KeyName(in.key)));
    } else if (in.kind != FedInput::Kind::ReleaseAll) {
        j.push_back(in.pointerId);
        j.push_back(in.isTouch);
        j.push_back(in.position.x);
        j.push_back(in.position.y);
    }
    return j;
}

// Reads what EventJson writes. A missing position, a value of the wrong type or an unknown word
// throws, which makes Load refuse the whole replay instead of skipping the event.
ReplayEvent EventFrom(const Json& j) {
    ReplayEvent e;
    e.frame = j.at(0).get<int64_t>();
    const std::string kind = j.at(1).get<std::string>();
    if (kind == "focus" || kind == "pause") {
        e.kind = kind == "focus" ? ReplayEvent::Kind::Focus : ReplayEvent::Kind::Pause;
        e.value = j.at(2).get<bool>();
        return e;
    }
    if (kind == "screen") {
        e.kind = ReplayEvent::Kind::Screen;
        e.screen = ScreenFrom(j.at(2));
        return e;
    }
    e.kind = ReplayEvent::Kind::Input;
    static const std::pair<const char*, FedInput::Kind> KINDS[] = {
        {"down", FedInput::Kind::PointerDown}, {"move", FedInput::Kind::PointerMove},
        {"up", FedInput::Kind::PointerUp},     {"keydown", FedInput::Kind::KeyDown},
        {"keyup", FedInput::Kind::KeyUp},      {"releaseall", FedInput::Kind::ReleaseAll}};
    bool known = false;
    for (const auto& [name, value] : KINDS) {
        if (kind == name) {
            e.input.kind = value;
            known = true;
        }
    }
    // Without this check an unknown word would pass as whatever kind a fresh input event starts
    // with.
    if (!known) throw std::runtime_error("unknown event kind '" + kind + "'");
    if (e.input.kind == FedInput::Kind::KeyDown || e.input.kind == FedInput::Kind::KeyUp) {
        auto key = KeyFromName(j.at(2).get<std::string>());
        if (!key) throw std::runtime_error("unknown key in an event");
        e.input.key = *key;
    } else if (e.input.kind != FedInput::Kind::ReleaseAll) {
        e.input.pointerId = j.at(2).get<int64_t>();
        e.input.isTouch = j.at(3).get<bool>();
        e.input.position = {j.at(4).get<float>(), j.at(5).get<float>()};
    }
    return e;
}

/// Runs of equal frame times as [count, seconds]: headless runs compress to one pair.
Json ElapsedJson(const std::vector<double>& elapsed) {
    Json runs = Json::array();
    for (std::size_t i = 0; i < elapsed.size();) {
        // Finds the end of the run starting at i: 0.1, 0.1, 0.2 gives [2, 0.1] and [1, 0.2]. Times
        // are compared exactly, not within a tolerance, so expanding the runs gives back each
        // frame's own time.
        std::size_t j = i;
        while (j < elapsed.size() && elapsed[j] == elapsed[i]) ++j;
        runs.push_back(Json::array({j - i, elapsed[i]}));
        i = j;
    }
    return runs;
}

std::vector<double> ElapsedFrom(const Json& runs) {
    std::vector<double> elapsed;
    for (const Json& run : runs) {
        const auto count = run.at(0).get<std::size_t>();
        const double seconds = run.at(1).get<double>();
        // A short pair can claim a huge count, so a run is limited to 100 million frames (800 MB
        // of doubles) before any memory is taken. The negated comparison also refuses NaN, which a
        // plain test for less than zero would let through.
        if (count > 100'000'000 || !(seconds >= 0.0)) throw std::runtime_error("bad frame times");
        elapsed.insert(elapsed.end(), count, seconds);
    }
    return elapsed;
}

// An unset seed is written as null, which keeps it apart from the valid seed 0; SeedFrom reverses
// this.
Json OptionalSeed(const std::optional<uint64_t>& seed) {
    return seed ? Json(*seed) : Json(nullptr);
}

std::optional<uint64_t> SeedFrom(const Json& j) {
    if (j.is_null()) return std::nullopt;
    return j.get<uint64_t>();
}

}  // namespace

ReplayScreen ReplayScreen::Current() {
    return {Screen::Width(), Screen::Height(), Screen::PixelScale(), Screen::SafeArea()};
}

void ReplayScreen::Apply() const {
    Screen::SetSize(width, height);
    Screen::SetPixelScale(pixelScale);
    const Rect full{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // A safe area covering the whole output, such as 0, 0, 1080, 1920 on a 1080 by 1920 screen, is
    // applied by clearing the setting rather than by setting that rectangle.
    if (safeArea == full) {
        Screen::ClearSafeArea();
    } else {
        Screen::SetSafeArea(safeArea);
    }
}

Json Replay::ToJson() const {
    Json data = Json::object();
    for (const auto& [name, bytes] : startData) {
        // Stored data may be any bytes, while the JSON library throws when it dumps a string that
        // is not valid UTF-8; Base64 keeps it plain ASCII.
        data[name] = Crypto::Base64Encode(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
    Json events = Json::array();
    // The local array hides the member of the same name, so the recorded events need the explicit
    // this.
    for (const ReplayEvent& e : this->events) events.push_back(EventJson(e));
    return Json{{"format", FORMAT},
                {"version", VERSION},
                {"gameVersion", gameVersion},
                {"configHash", configHash},
                {"seedBeforeStart", OptionalSeed(seedBeforeStart)},
                {"seedAfterStart", OptionalSeed(seedAfterStart)},
                {"startTicks", startTicks},
                {"utcOffsetSeconds", utcOffsetSeconds},
                {"headlessAtStart", headlessAtStart},
                {"headless", headless},
                {"development", development},
                {"drawArt", drawArt},
                {"tutorialSeenAtStart", tutorialSeenAtStart},
                {"startScreen", ScreenJson(startScreen)},
                {"startData", data},
                {"frames", Frames()},
                {"elapsed", ElapsedJson(elapsed)},
                {"events", events},
                {"end", end},
                {"score", score},
                {"finalState", finalState}};
}

bool Replay::Save(const std::filesystem::path& file, std::string& error) const {
    Json document = ToJson();
    // The right side of an assignment is evaluated first, so the digest covers the document before
    // this member exists. Load therefore removes the member before hashing.
    document["sha256"] = Crypto::Sha256Hex(document.dump());
    // A replay holds the player's stored data: kept as privately as the store.
    return AtomicFile::Write(file, document.dump() + "\n", error, AtomicFile::Access::Owner);
}

bool Replay::Load(const std::filesystem::path& file, Replay& replay, std::string& error) {
    const std::string name = "the replay '" + file.string() + "'";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + name;
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Text that does not parse becomes a null value, so it fails the object test below along with
    // valid JSON of another shape.
    Json document = JsonText::ParseOrdered(text).value_or(Json());
    if (!document.is_object()) {
        error = name + " is truncated or not a replay (it is not a whole JSON document)";
        return false;
    }
    // Compared as JSON values: a member of another type is a mismatch, not an exception.
    const auto format = document.find("format");
    if (format == document.end() || *format != FORMAT) {
        error = name + " is not a Vyr replay";
        return false;
    }
    const auto version = document.find("version");
    // Checked before the checksum, so a file of another version is reported as such rather than as
    // damaged.
    if (version == document.end() || *version != VERSION) {
        // Indexing adds a null member when the version is absent, so the message then says null.
        error = name + " has format version " + document["version"].dump() +
                "; this game reads version " + std::to_string(VERSION);
        return false;
    }
    if (!document.contains("sha256") || !document["sha256"].is_string()) {
        error = name + " has no checksum";
        return false;
    }
    const std::string checksum = document["sha256"].get<std::string>();
    document.erase("sha256");
    // Hashes the document dumped again, not the file's text, so spacing in the file does not
    // matter but member order does. This works because the ordered JSON type keeps members in the
    // order they were read.
    if (Crypto::Sha256Hex(document.dump()) != checksum) {
        error = name + " is damaged (its checksum does not match its content)";
        return false;
    }
    try {
        // Filled apart from the caller's replay and moved over only at the end, so a failed load
        // leaves that one untouched.
        Replay r;
        r.gameVersion = document.at("gameVersion").get<std::string>();
        r.configHash = document.at("configHash").get<std::string>();
        r.seedBeforeStart = SeedFrom(document.at("seedBeforeStart"));
        r.seedAfterStart = SeedFrom(document.at("seedAfterStart"));
        r.startTicks = document.at("startTicks").get<int64_t>();
        r.utcOffsetSeconds = document.at("utcOffsetSeconds").get<int64_t>();
        r.headlessAtStart = document.at("headlessAtStart").get<bool>();
        r.headless = document.at("headless").get<bool>();
        r.development = document.at("development").get<bool>();
        r.drawArt = document.at("drawArt").get<bool>();
        r.tutorialSeenAtStart = document.at("tutorialSeenAtStart").get<bool>();
        r.startScreen = ScreenFrom(document.at("startScreen"));
        for (const auto& [key, value] : document.at("startData").items()) {
            auto bytes = Crypto::Base64Decode(value.get<std::string>());
            if (!bytes) throw std::runtime_error("bad stored data '" + key + "'");
            r.startData[key] = std::string(bytes->begin(), bytes->end());
        }
        r.elapsed = ElapsedFrom(document.at("elapsed"));
        // The count is stored separately from the runs it can be derived from: a single run of 600
        // frames must come with a count of 600. The frame times have to be expanded before this
        // test.
        if (r.Frames() != document.at("frames").get<int64_t>()) {
            throw std::runtime_error("the frame count does not match the frame times");
        }
        for (const Json& e : document.at("events")) r.events.push_back(EventFrom(e));
        r.end = document.at("end").get<std::string>();
        r.score = document.at("score").get<int>();
        r.finalState = document.at("finalState");
        replay = std::move(r);
    } catch (const std::exception& e) {
        // JSON errors and the readers' own runtime errors both derive from std::exception, so this
        // one handler turns either into the message.
        error = name + " is not readable: " + e.what();
        return false;
    }
    return true;
}

}  // namespace vyr
