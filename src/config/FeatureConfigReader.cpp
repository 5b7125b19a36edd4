/*
 * Turns parsed JSON into the container shapes, daily challenge, tutorial and survival rewards, and
 * lets the load go on past bad entries. The small readers throw ConfigError; the public ones wrap
 * each list, and each entry inside it, in ConfigWarnings::Try, so an error costs only the
 * innermost wrapped piece and is recorded with its fallback. An entry is appended only after its
 * members have been read, which keeps half-read ones out of the result. Gaps between entries and
 * conflicts across lists are handled once the lists are complete.
 */
#include "config/FeatureConfigReader.h"

#include <algorithm>
#include <set>
#include <string>

#include "config/TypeFruit.h"

namespace vyr {

namespace {

// Bounds positions on both sides of zero, and box sizes from above, since both go through
// ReadVec2.
constexpr float MAX_COORDINATE = 100.0f;
constexpr int MAX_AMOUNT = 1'000'000;
// The ends of the fruit chain. A tutorial fruit outside them is refused, while a daily challenge
// target outside them is only reported.
constexpr int FIRST_FRUIT = 1;
constexpr int LAST_FRUIT = 11;

Vec2 ReadVec2(const ConfigReader& reader) {
    std::vector<ConfigReader> xy = reader.Array(2);
    // Array(2) checks only the minimum, so a third element has to be refused here.
    if (xy.size() != 2) reader.Fail("must be [x, y]");
    return {xy[0].Float(-MAX_COORDINATE, MAX_COORDINATE),
            xy[1].Float(-MAX_COORDINATE, MAX_COORDINATE)};
}

// One limit serves all three numbers; callers pass the coordinate limit for positions and 360 for
// angles.
Vec3 ReadVec3(const ConfigReader& reader, float limit) {
    std::vector<ConfigReader> xyz = reader.Array(3);
    if (xyz.size() != 3) reader.Fail("must be [x, y, z]");
    return {xyz[0].Float(-limit, limit), xyz[1].Float(-limit, limit), xyz[2].Float(-limit, limit)};
}

// Reads the collider kind and role first, because they decide which other members are required: a
// box needs a centre and size, an edge or polygon needs points. Any failed check throws, so the
// caller gets a complete piece or none.
ShapePiece ReadPiece(const ConfigReader& reader) {
    ShapePiece piece;
    const std::string kind = reader.Member("collider").String();
    if (kind == "box") {
        piece.kind = ShapePiece::Kind::Box;
    } else if (kind == "edge") {
        piece.kind = ShapePiece::Kind::Edge;
    } else if (kind == "polygon") {
        piece.kind = ShapePiece::Kind::Polygon;
    } else {
        reader.Member("collider").Fail("must be \"box\", \"edge\" or \"polygon\"");
    }
    const std::string role = reader.Member("role").String();
    // Checked before the conversion below, which would otherwise turn any unknown word into Lower.
    if (role != "floor" && role != "lower")
        reader.Member("role").Fail("must be \"floor\" or \"lower\"");
    piece.role = role == "floor" ? ShapePiece::Role::Floor : ShapePiece::Role::Lower;
    if (piece.role == ShapePiece::Role::Floor && piece.kind == ShapePiece::Kind::Polygon) {
        reader.Member("role").Fail(
            "must be \"lower\" for a polygon (the floor opens boxes and edges)");
    }
    if (piece.kind == ShapePiece::Kind::Box) {
        piece.centre = ReadVec2(reader.Member("centre"));
        piece.size = ReadVec2(reader.Member("size"));
        // ReadVec2 accepts -100 to 100, so zero and negative sizes get through it and must be
        // stopped here.
        if (piece.size.x <= 0.0f || piece.size.y <= 0.0f)
            reader.Member("size").Fail("must be positive");
        if (reader.HasMember("angle")) piece.angle = reader.Member("angle").Float(-360.0f, 360.0f);
        return piece;
    }
    // Two points make an edge and three the smallest polygon; no upper limit is set here.
    const std::size_t least = piece.kind == ShapePiece::Kind::Edge ? 2 : 3;
    for (const ConfigReader& point : reader.Member("points").Array(least)) {
        piece.points.push_back(ReadVec2(point));
    }
    return piece;
}

// A bad kind or name throws to the caller and costs the whole shape, while a bad obstacle is
// caught here and costs only itself. A shape without an obstacles member is valid and has none.
VariousShapeData ReadShape(const ConfigReader& reader, ConfigWarnings& warnings) {
    VariousShapeData shape;
    shape.typeVariousShape =
        static_cast<TypeVariousShape>(reader.Member("typeVariousShape").Int(0, 6));
    if (reader.HasMember("name")) shape.name = reader.Member("name").String(true);
    if (!reader.HasMember("obstacles")) return shape;
    for (const ConfigReader& piece : reader.Member("obstacles").Array()) {
        // ReadPiece finishes before push_back runs, so a throw leaves the obstacles read so far
        // untouched.
        warnings.Try([&] { shape.obstacles.push_back(ReadPiece(piece)); },
                     "the obstacle is left out");
    }
    return shape;
}

/// A whole number read in a wide range, so that an authored value just outside the allowed
/// one can be reported and replaced rather than refused.
int ReadLoose(const ConfigReader& reader) {
    return reader.Int(-MAX_AMOUNT, MAX_AMOUNT);
}

}  // namespace

// Works in two passes: the first collects the usable entries in file order, the second walks the
// kinds 0 to 6 and picks or fills in each one. The result therefore has seven entries, and an
// entry's index equals its kind whatever order the file uses.
VariousShapeConfig ReadVariousShapeConfig(const ConfigReader& root, ConfigWarnings& warnings) {
    std::vector<VariousShapeData> read;
    std::set<int> kinds;
    // False when the member is absent or is not an array; errors of single entries are caught
    // further in and leave it true.
    const bool listRead = warnings.Try(
        [&] {
            for (const ConfigReader& entry : root.Member("variousShapeConfig").Array()) {
                warnings.Try(
                    [&] {
                        VariousShapeData shape = ReadShape(entry, warnings);
                        // The kind is claimed only after the entry has been read, so a broken
                        // entry does not block a later good one of the same kind. Of two good
                        // entries of kind 3, the second insert fails and that entry is left out.
                        if (!kinds.insert(static_cast<int>(shape.typeVariousShape)).second) {
                            entry.Member("typeVariousShape").Fail("repeats a shape kind");
                        }
                        read.push_back(std::move(shape));
                    },
                    "the shape is left out");
            }
        },
        "every shape is the plain container");
    VariousShapeConfig config;
    for (int kind = 0; kind <= 6; ++kind) {
        const auto type = static_cast<TypeVariousShape>(kind);
        auto found = std::find_if(read.begin(), read.end(), [type](const VariousShapeData& s) {
            return s.typeVariousShape == type;
        });
        if (found != read.end()) {
            // Moving out of the list is fine because kinds in it are unique, so no later pass of
            // the loop matches this entry again.
            config.variousShapeConfig.push_back(std::move(*found));
        } else {
            // If the list itself could not be read, one warning already covers every shape, and
            // seven more would only repeat it.
            if (listRead) {
                warnings.Add(root, "has no shape of kind " + std::to_string(kind) +
                                       "; the plain container stands in");
            }
            config.variousShapeConfig.push_back({type, "plain", {}});
        }
    }
    return config;
}

// Reads the currency, the days and the stages in separate Try blocks, so a failure in one leaves
// the others in force. The last step compares days with stages and needs both lists in their final
// form.
DailyChallengeConfig ReadDailyChallengeConfig(const ConfigReader& root, ConfigWarnings& warnings) {
    DailyChallengeConfig config;
    warnings.Try(
        [&] {
            const ConfigReader type = root.Member("rewardType");
            // A value of 5 is read, reported and replaced by 0. Text or a number beyond a million
            // throws before the assignment, so the default 0 stays.
            config.rewardType = ReadLoose(type);
            if (config.rewardType < 0 || config.rewardType > 2) {
                warnings.Add(type, "must be a currency from 0 to 2; tickets are paid");
                config.rewardType = 0;
            }
        },
        "tickets are paid");
    std::set<int> days;
    warnings.Try(
        [&] {
            for (const ConfigReader& row : root.Member("dailyChallengeData").Array()) {
                warnings.Try(
                    [&] {
                        DailyChallengeData data;
                        data.dayOfWeek = row.Member("dayOfWeek").Int(0, 6);
                        // The weekday look-up stops at its first match, so a second row for a day
                        // could never be reached.
                        if (!days.insert(data.dayOfWeek).second) {
                            row.Member("dayOfWeek").Fail("repeats a day");
                        }
                        // Not range-checked here, since the fruit asked for also depends on each
                        // stage's offset.
                        data.baseTargetFruit = ReadLoose(row.Member("baseTargetFruit"));
                        data.reward = ReadLoose(row.Member("reward"));
                        if (data.reward < 1) {
                            warnings.Add(row.Member("reward"), "must be at least 1; 1 is paid");
                            data.reward = 1;
                        }
                        config.dailyChallengeData.push_back(data);
                    },
                    "no challenge that day");
            }
        },
        "no challenge is offered");
    warnings.Try(
        [&] {
            const ConfigReader levels = root.Member("dailyChallengeLevels");
            for (const ConfigReader& row : levels.Array()) {
                warnings.Try(
                    [&] {
                        DailyChallengeLevel level;
                        level.mergeAmount = ReadLoose(row.Member("mergeAmount"));
                        if (level.mergeAmount < 1) {
                            warnings.Add(row.Member("mergeAmount"),
                                         "must be at least 1; one merge is asked");
                            level.mergeAmount = 1;
                        }
                        level.fruitIndexOffsetFromBase =
                            ReadLoose(row.Member("fruitIndexOffsetFromBase"));
                        config.dailyChallengeLevels.push_back(level);
                    },
                    "the stage is left out");
            }
            // Counted after bad rows have been dropped: eight rows with two bad ones leave six,
            // and nothing is cut.
            const int count = config.GetDailyChallengeLevelCount();
            if (count > DailyChallengeConfig::MAX_STAGES) {
                // Each stage needs a shape of its own, and there are six.
                warnings.Add(levels, "has " + std::to_string(count) +
                                         " stages, more than the 6 container shapes; only the "
                                         "first 6 are played");
                config.dailyChallengeLevels.resize(DailyChallengeConfig::MAX_STAGES);
            }
            // Covers an empty array as well as one whose rows were all left out. An absent member
            // throws earlier and ends in the same fallback.
            if (config.dailyChallengeLevels.empty()) {
                warnings.Add(levels, "has no stage; no challenge is offered");
            }
        },
        "no challenge is offered");
    // Checks each day against each stage that will be played and only reports; the stored values
    // stay as authored. Base 10 with offset 3 gives 10 + 3 - 1 = 12, which is past 11 and is
    // reported, while offset 2 gives 11 and passes.
    for (std::size_t d = 0; d < config.dailyChallengeData.size(); ++d) {
        const DailyChallengeData& day = config.dailyChallengeData[d];
        for (std::size_t s = 0; s < config.dailyChallengeLevels.size(); ++s) {
            const int target =
                day.baseTargetFruit + config.dailyChallengeLevels[s].fruitIndexOffsetFromBase - 1;
            if (target < FIRST_FRUIT || target > LAST_FRUIT) {
                warnings.Add(root, "dailyChallengeData[" + std::to_string(d) +
                                       "] with dailyChallengeLevels[" + std::to_string(s) +
                                       "] targets fruit " + std::to_string(target) +
                                       ", outside the fruit chain 1 to 11; the nearest fruit of "
                                       "the theme is asked");
            }
        }
    }
    return config;
}

// Keeps the usable rows in file order. If the list itself cannot be read, the result is empty,
// which is the empty board the warning names.
TutorialConfig ReadTutorialConfig(const ConfigReader& root, ConfigWarnings& warnings) {
    TutorialConfig config;
    warnings.Try(
        [&] {
            for (const ConfigReader& row : root.Member("tutorialFruitStart").Array()) {
                warnings.Try(
                    [&] {
                        TutorialConfigData data;
                        data.positionFruit = ReadVec3(row.Member("positionFruit"), MAX_COORDINATE);
                        // The range check comes before the cast, so the enum can hold only a chain
                        // fruit.
                        const int type = row.Member("TypeFruit").Int(FIRST_FRUIT, LAST_FRUIT);
                        data.TypeFruit = static_cast<TypeFruit>(type);
                        data.rotFruit = ReadVec3(row.Member("rotFruit"), 360.0f);
                        config.tutorialFruitStart.push_back(data);
                    },
                    "the fruit is left out");
            }
        },
        "the tutorial starts on an empty board");
    return config;
}

// Keeps the usable rows in file order, without sorting them or refusing a repeated stage.
SurvivalRewardConfig ReadSurvivalRewardConfig(const ConfigReader& root, ConfigWarnings& warnings) {
    SurvivalRewardConfig config;
    warnings.Try(
        [&] {
            for (const ConfigReader& row : root.Member("listRewardDatas").Array()) {
                warnings.Try(
                    [&] {
                        SurvivalRewardData data;
                        // Stages count from 1, so a row for stage 0 is left out, while a row
                        // paying 0 coins is valid.
                        data.stageLevel = row.Member("stageLevel").Int(1, MAX_AMOUNT);
                        data.coinGet = row.Member("coinGet").Int(0, MAX_AMOUNT);
                        config.listRewardDatas.push_back(data);
                    },
                    "the row is left out");
            }
        },
        "no stage pays coins");
    return config;
}

}  // namespace vyr
