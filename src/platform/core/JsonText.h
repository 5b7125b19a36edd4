#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// The engine's JSON text reader and writer. Every JSON text the game reads from storage,
/// files, the network or another process goes through `Parse`, which refuses a text that nests
/// arrays and objects deeper than `MAX_DEPTH` before any parser sees it: the JSON library
/// copies, compares and writes values recursively, so one deep text could exhaust the stack.
/// Stateless and thread-safe.
class JsonText {
public:
    /// Far above any document the game writes or reads (the player record nests four levels),
    /// far below what the stack can take.
    static constexpr int MAX_DEPTH = 64;

    /// The value of one whole JSON document; nothing when the text is not one or nests deeper
    /// than `MAX_DEPTH`, with the reason in `error` (the parser's message may quote the text).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
    /// The same, members kept in their order.
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text,
                                                              std::string* error = nullptr);
    /// Whether arrays and objects in the text (counted outside strings, so any text may be
    /// given) nest deeper than `maxDepth`. One pass, no allocation.
    static bool NestsDeeperThan(std::string_view text, int maxDepth);
    /// Compact text; invalid UTF-8 in a string is replaced, so writing never fails.
    static std::string Write(const nlohmann::ordered_json& value);
};

}  // namespace vyr
