#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "persistence/IJsonService.h"
#include "persistence/PlayerSecret.h"

namespace vyr {

/// JSON form of the player record: one member per field, named as the field, in declaration
/// order, then the read-only properties `IsFirstTime`, `LevelSessionCount` and
/// `isLevelChangeShape`. Reading ignores those and any member the record lacks; a missing member
/// keeps its creation value. A member of the wrong kind makes the document not a record, except
/// inside the saved board, where a broken fruit entry is dropped with a warning; the board is
/// then sanitised (`BoardSanitizer`).
// The hooks `to_json` / `from_json` are declared beside the records.

/// A player record read with a full account of the document, for loading and for support.
struct PlayerRecordReading {
    std::optional<PlayerSecret> record;  ///< empty: the document is not a record
    std::string failure;                 ///< why it is not a record
    std::vector<std::string> missing;    ///< members absent (creation values used)
    std::vector<std::string> malformed;  ///< members of the wrong kind
    std::vector<std::string> ignored;    ///< members the record does not have
    std::vector<std::string> warnings;   ///< saved fruits dropped, board values mended
};

PlayerRecordReading ReadPlayerRecord(const nlohmann::ordered_json& json);
/// The same from text; text that is not JSON is not a record.
PlayerRecordReading ReadPlayerRecordText(std::string_view text, const IJsonService& jsonService);

/// Names of the read-only properties written after the fields.
inline constexpr const char* PLAYER_SECRET_PROPERTIES[] = {"IsFirstTime", "LevelSessionCount",
                                                           "isLevelChangeShape"};

}  // namespace vyr
