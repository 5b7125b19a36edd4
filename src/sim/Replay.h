#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Rect.h"
#include "platform/input/Input.h"

namespace vyr {

/// What the game was shown on: output size, pixels per window point and safe area.
struct ReplayScreen {
    int width = 0;
    int height = 0;
    float pixelScale = 1.0f;
    Rect safeArea{};
    bool operator==(const ReplayScreen&) const = default;
    /// The screen as it is now.
    static ReplayScreen Current();
    /// Makes it the screen now.
    void Apply() const;
};

/// One thing from outside the game that reached it before a frame: a fed input event, a focus
/// or pause notice of the application, or a change of the screen.
struct ReplayEvent {
    enum class Kind { Input, Focus, Pause, Screen };
    /// The frame (Time::FrameCount, from 1) that it reached: it is applied just before it runs.
    int64_t frame = 1;
    Kind kind = Kind::Input;
    FedInput input;
    bool value = false;  ///< Focus: focused; Pause: paused
    ReplayScreen screen;
};

/// A recorded game: everything that makes a run of the game come out the same again (the seeds
/// and when they were set, the configuration's fingerprint, the start date and time zone, the
/// stored data at the start, the screen, every frame's elapsed real time, every input event and
/// application notice with its frame) and the observable state it ended in. Kept as one JSON
/// document with a SHA-256 checksum of its content, so a damaged or cut file is refused.
struct Replay {
    static constexpr const char* FORMAT = "vyr-replay";
    static constexpr int VERSION = 1;

    std::string gameVersion;
    std::string configHash;
    std::optional<uint64_t> seedBeforeStart;
    /// Set when the runner seeded the random source (and reset the clocks) after the start.
    std::optional<uint64_t> seedAfterStart;
    /// Local clock ticks at the start (the run's clock is pinned to start + real time run).
    int64_t startTicks = 0;
    int64_t utcOffsetSeconds = 0;
    /// The headless switch during the start, and from the first frame on.
    bool headlessAtStart = false;
    bool headless = true;
    bool development = false;
    /// The session drew its art (the drawn effects draw from the random source, so a game
    /// without art goes another way from the same seed).
    bool drawArt = true;
    /// The simulator's returning player: the player record was marked as having seen the
    /// tutorial right after the start.
    bool tutorialSeenAtStart = false;
    ReplayScreen startScreen;
    /// The data folder's store files at the start (name -> bytes).
    std::map<std::string, std::string> startData;
    std::vector<double> elapsed;  ///< real seconds of frame 1, 2, ...
    std::vector<ReplayEvent> events;
    /// "game_over" (the game-over screen came), "quit" (the application ended first; the
    /// playback ends with the quit notice too) or "stopped" (a runner stopped playing).
    std::string end = "quit";
    int score = 0;
    nlohmann::ordered_json finalState;

    int64_t Frames() const { return static_cast<int64_t>(elapsed.size()); }

    nlohmann::ordered_json ToJson() const;
    /// Writes the file whole or not at all; false with `error`.
    bool Save(const std::filesystem::path& file, std::string& error) const;
    /// Reads and checks a file: false with a one-line `error` for a missing, truncated, damaged
    /// (checksum) or foreign file, or one of another format version.
    static bool Load(const std::filesystem::path& file, Replay& replay, std::string& error);
};

}  // namespace vyr
