/*
 * Holds two JSON services to one format, so that a record saved through either can be read through
 * the other. A filled record must give identical text from both, survive being read by the
 * opposite service, and malformed texts must be refused by both.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/EngineJsonModule.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerSecretJson.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

PlayerSecret FullRecord() {
    PlayerSecret record;
    record.lastTickPlayTime = 638'400'000'000'000'000;
    // Quotes need escaping, and the last two bytes are one UTF-8 character.
    record.lastVersion = "0.1.0 \"beta\" caf\xC3\xA9";
    record.session = 12;
    record.gold = 3;
    record.listTypeFruitWasShowUnlocked = {TypeFruit::T7, TypeFruit::RAINBOW};
    // The negative key must survive as a JSON member name, which is text.
    record.albumUnlockedPieces = {{1, {0, 1, 2}}, {-2, {4}}};
    record.dictUserVersion = {{"0.1.0", "B"}};
    record.playerLevelDataSave = {{{TypeFruit::T9, true, 1.1f, -2.25f, 3e-7f, 10, 20, 359.5f}},
                                  44,
                                  990,
                                  TypeVariousShape::ShapeT6};
    return record;
}

TEST(JsonServicesTest, BothServicesWriteAndReadARecordAlike) {
    const test::LogCapture log;
    JsonDotNetModule library;
    EngineJsonModule engine;
    const PlayerSecret record = FullRecord();
    const std::string text = library.ToJson(record);
    EXPECT_EQ(engine.ToJson(record), text);

    // Each reads what the other wrote back to the same record.
    auto byEngine = engine.FromJson<PlayerSecret>(text);
    auto byLibrary = library.FromJson<PlayerSecret>(engine.ToJson(record));
    ASSERT_TRUE(byEngine && byLibrary);
    // Records are compared through their text, so a member lost in reading shows up as a
    // difference.
    EXPECT_EQ(library.ToJson(*byEngine), text);
    EXPECT_EQ(engine.ToJson(*byLibrary), text);

    // And both refuse the same texts: not JSON, trailing text, nesting beyond the bound.
    for (const std::string& bad :
         {std::string("{\"gold\":1"), std::string("{} {}"),
          "{\"gold\":1,\"x\":" + std::string(65, '[') + std::string(65, ']') + "}"}) {
        // The third text nests 65 arrays inside an object, 66 levels in all.
        EXPECT_FALSE(library.FromJson<PlayerSecret>(bad));
        EXPECT_FALSE(engine.FromJson<PlayerSecret>(bad));
    }
}

}  // namespace
}  // namespace vyr
