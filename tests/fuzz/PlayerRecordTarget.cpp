#include "FuzzTarget.h"
#include "persistence/BoardSanitizer.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerSecretJson.h"
#include "persistence/PlayerSecretLimits.h"
#include "platform/core/Log.h"

namespace vyr::fuzz {

// Any text read as a player record: a record or a reason, never a crash; a record that reads
// writes back to a text that reads to the same record, and its board is within bounds.
void PlayerRecord(std::string_view input) {
    Log::SetEcho(false);
    JsonDotNetModule json;
    PlayerRecordReading reading = ReadPlayerRecordText(input, json);
    Require(reading.record.has_value() != !reading.failure.empty(), "a record or a reason");
    if (!reading.record) return;
    Require(reading.record->playerLevelDataSave.allFruitData.size() <= BoardSanitizer::MAX_FRUITS,
            "board within bounds");
    PlayerSecretLimits::ImpossibleValues(*reading.record);
    const std::string text = json.ToJson(*reading.record);
    PlayerRecordReading again = ReadPlayerRecordText(text, json);
    Require(again.record.has_value(), "a written record reads back");
    Require(json.ToJson(*again.record) == text, "a written record reads back unchanged");
}

}  // namespace vyr::fuzz

VYR_FUZZ_TARGET(vyr::fuzz::PlayerRecord)
