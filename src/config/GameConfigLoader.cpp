/*
 * Builds the game configuration from the JSON files of one folder, starting at the root file and
 * following the file names its members hold. LoadGameConfig runs ReadGameConfig, where one
 * ConfigFolder parses the named files and hands out shared themes. The required records are read
 * first, and a ConfigError from one of them ends the load without records. The feature records go
 * through ReadFeature, which turns an unreadable file into a warning and a default record. Code
 * after a Fail call counts on Fail not returning. The survival rewards are read last, once the
 * rest has succeeded.
 */
#include "config/GameConfigLoader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "config/BoosterConfigLoader.h"
#include "config/ConfigReader.h"
#include "config/FeatureConfigReader.h"
#include "config/ProgressionConfigReader.h"
#include "config/ThemeConfigLoader.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// Seven weights at this cap total 7,000,000, well inside an int, so summing a row cannot overflow.
constexpr int MAX_WEIGHT = 1'000'000;
// Shared by victory scores, combo bonus points and theme prices, so a change moves all three
// limits.
constexpr int MAX_SCORE = 1'000'000;
constexpr int MAX_LEVEL = 10'000;

/// Loads the files named by the root's members, each once.
class ConfigFolder {
public:
    explicit ConfigFolder(std::filesystem::path directory) : m_Directory(std::move(directory)) {}

    nlohmann::json Parse(const std::string& name) const {
        return ConfigReader::ParseFile(m_Directory / name, name);
    }

    /// The file a member names, which must exist in the folder.
    std::string NamedFile(const ConfigReader& member) const {
        std::string name = member.FileName();
        std::error_code error;
        // The error_code overload returns false instead of throwing when the file system call
        // itself fails, so that case too is reported as a fault of the member.
        if (!std::filesystem::is_regular_file(m_Directory / name, error)) {
            member.Fail("names " + name + ", which is not a file in " + m_Directory.string());
        }
        return name;
    }

    // Returns the theme from the cache when its file was read before, so the root, the collection
    // and the shop hold the same object when they name the same file.
    std::shared_ptr<const ThemeConfig> Theme(const ConfigReader& member) {
        std::string name = NamedFile(member);
        auto found = m_Themes.find(name);
        if (found != m_Themes.end()) return found->second;
        auto theme = ReadThemeConfig(m_Directory / name, name);
        // Stored only after a successful read: a theme file that fails leaves no entry, and the
        // next member naming it reads it again.
        m_Themes.emplace(name, theme);
        return theme;
    }

private:
    std::filesystem::path m_Directory;
    std::map<std::string, std::shared_ptr<const ThemeConfig>> m_Themes;
};

// Checks each weight on its own; a rule on the sum is left to the caller, which applies one to the
// survival row.
FruitRateSpawn ReadRateSpawn(const ConfigReader& reader) {
    FruitRateSpawn row;
    row.level = reader.Member("level").Int(0, MAX_LEVEL);
    row.rateFruit_1 = reader.Member("rateFruit_1").Int(0, MAX_WEIGHT);
    row.rateFruit_2 = reader.Member("rateFruit_2").Int(0, MAX_WEIGHT);
    row.rateFruit_3 = reader.Member("rateFruit_3").Int(0, MAX_WEIGHT);
    row.rateFruit_4 = reader.Member("rateFruit_4").Int(0, MAX_WEIGHT);
    row.rateFruit_5 = reader.Member("rateFruit_5").Int(0, MAX_WEIGHT);
    row.rateFruit_6 = reader.Member("rateFruit_6").Int(0, MAX_WEIGHT);
    row.rateFruit_7 = reader.Member("rateFruit_7").Int(0, MAX_WEIGHT);
    return row;
}

TypeFruit ReadFruitGoal(const ConfigReader& reader) {
    auto type = TypeFruitFromInt(reader.Int(0, 99));
    // The empty optional is tested first, because the rest of the condition dereferences it.
    // Numbers that are fruit types but neither T0 nor in the chain are refused as well.
    if (!type || !(*type == TypeFruit::T0 || IsChainFruit(*type))) {
        reader.Fail("must be 0 (no goal) or a chain fruit from 1 to 11");
    }
    return *type;
}

LevelWinConfig ReadLevelWin(const ConfigReader& reader) {
    LevelWinConfig entry;
    entry.level = reader.Member("level").Int(1, MAX_LEVEL);
    // The range check has to come before the cast, since static_cast would accept a number that no
    // victory type has.
    entry.typeLevelWin = static_cast<TypeLevelWin>(reader.Member("typeLevelWin").Int(0, 1));
    entry.scoreWin = reader.Member("scoreWin").Int(0, MAX_SCORE);
    entry.fruitWin1 = ReadFruitGoal(reader.Member("fruitWin1"));
    entry.numberWin1 = reader.Member("numberWin1").Int(0, 1000);
    entry.fruitWin2 = ReadFruitGoal(reader.Member("fruitWin2"));
    entry.numberWin2 = reader.Member("numberWin2").Int(0, 1000);
    // This rule spans two members, so it waits until both are read. Only the first goal is
    // required; fruitWin2 may stay T0 in a fruit victory.
    if (entry.typeLevelWin == TypeLevelWin::FRUITWIN && entry.fruitWin1 == TypeFruit::T0) {
        reader.Member("fruitWin1").Fail("must name a fruit for a fruit victory");
    }
    return entry;
}

LevelConfig ReadLevelConfig(const ConfigReader& root) {
    LevelConfig config;
    for (const ConfigReader& row : root.Member("rateFruitSpawn").Array(1)) {
        // Rows may repeat a level here. The look-up takes the first row of a level, so the order
        // in the file decides which one counts.
        config.rateFruitSpawn.push_back(ReadRateSpawn(row));
    }
    std::set<int> levels;
    for (const ConfigReader& row : root.Member("listLevelVictory").Array(1)) {
        LevelWinConfig entry = ReadLevelWin(row);
        if (!levels.insert(entry.level).second) row.Member("level").Fail("repeats a level");
        // Keeps the order of the file, which matters because levels above 30 use the last entry of
        // this list.
        config.listLevelVictory.push_back(entry);
    }
    ConfigReader survival = root.Member("rateFruitSpawnSurvival");
    config.rateFruitSpawnSurvival = ReadRateSpawn(survival);
    // T0 is none of the weighted fruits, so nothing is excluded and this is the sum of all seven
    // weights. With a sum of 0 every draw would be 0 and give T1.
    if (config.rateFruitSpawnSurvival.TotalWeight(TypeFruit::T0) == 0) {
        survival.Fail("must give at least one fruit a weight above 0");
    }
    return config;
}

LabelPicture ReadLabel(const ConfigReader& reader) {
    LabelPicture label;
    label.text = reader.Member("text").String(true);
    label.fill = reader.Member("fill").ColorValue();
    label.outline = reader.Member("outline").ColorValue();
    return label;
}

ComboConfig ReadComboConfig(const ConfigReader& root) {
    ComboConfig config;
    // The count the next row must carry. Rows 1, 2, 4 fail at the third, which must be 3; a
    // repeated count fails the same way.
    int expected = 1;
    for (const ConfigReader& row : root.Member("configData").Array(1)) {
        ComboConfigData data;
        data.textScore = row.Member("textScore").String(true);
        ConfigReader multiply = row.Member("multiply");
        // Together with the check on the expected count, the upper bound limits the table to 1000
        // rows.
        data.multiply = multiply.Int(1, 1000);
        // The look-up finds counts between the first and the last row only by exact match.
        if (data.multiply != expected) {
            multiply.Fail("must be " + std::to_string(expected) +
                          ": rows cover every count from 1 in order");
        }
        data.bonusPoint = row.Member("bonusPoint").Int(0, MAX_SCORE);
        data.textSize = row.Member("textSize").Int(0, 1000);
        data.imageX = ReadLabel(row.Member("imageX"));
        data.imageTextX = ReadLabel(row.Member("imageTextX"));
        config.configData.push_back(std::move(data));
        ++expected;
    }
    return config;
}

EffectTemplate ReadEffect(const ConfigReader& reader) {
    EffectTemplate effect;
    effect.name = reader.Member("name").String();
    effect.particleCount = reader.Member("particleCount").Int(1, 500);
    effect.color = reader.Member("color").ColorValue();
    effect.secondaryColor = reader.Member("secondaryColor").ColorValue();
    effect.speed = reader.Member("speed").Float(0.0f, 100.0f);
    // Lifetime and particle size have lower bounds above 0, while speed may be 0 for particles
    // that stay in place.
    effect.lifetime = reader.Member("lifetime").Float(0.05f, 10.0f);
    effect.particleSize = reader.Member("particleSize").Float(0.01f, 10.0f);
    return effect;
}

EffectMergeConfig ReadEffectMergeConfig(const ConfigReader& root) {
    EffectMergeConfig config;
    // Despite its name, this member holds the merge effects, one row per fruit type.
    ConfigReader list = root.Member("tutorialFruitStart");
    std::set<int> types;
    for (const ConfigReader& row : list.Array(1)) {
        EffectMergeConfigData data;
        ConfigReader type = row.Member("typeFruit");
        data.typeFruit = type.Int(1, 99);
        if (!types.insert(data.typeFruit).second) type.Fail("repeats a fruit type");
        data.effectTemplate = ReadEffect(row.Member("effectTemplate"));
        config.tutorialFruitStart.push_back(std::move(data));
    }
    // A merge of type t plays the effect of t + 1, up to the pair of the largest fruit.
    for (int t = 2; t <= 12; ++t) {
        // A merge of type 1 needs effect 2 and a merge of type 11 needs effect 12. Type 1 and
        // types above 12 may have rows but are not required. The error goes to the list, as there
        // is no row to blame.
        if (!types.contains(t)) list.Fail("has no effect for type " + std::to_string(t));
    }
    return config;
}

ThemeCollectionConfig ReadCollection(const ConfigReader& root, ConfigFolder& folder) {
    ThemeCollectionConfig config;
    std::set<int> ids;
    for (const ConfigReader& row : root.Member("themeCollectionItemDatas").Array(1)) {
        ThemeCollectionItemData item;
        ConfigReader type = row.Member("themeType");
        // The range lets through numbers between the families and 1000, such as 500; the
        // conversion gives no value for those, and the check below must come before the
        // dereference.
        auto themeType = ThemeTypeFromInt(type.Int(0, 1000));
        if (!themeType) type.Fail("must be a theme family from 0 (FRUIT) to 4 (TOY), or 1000");
        item.themeType = *themeType;
        // A card announcing a theme to come: no theme, nothing to buy.
        if (item.themeType == ThemeType::COMING_SOON) {
            // Skips the remaining members, so such a card keeps a null themeConfig and default
            // price. Code that walks the collection must test the pointer before using it.
            config.themeCollectionItemDatas.push_back(std::move(item));
            continue;
        }
        ConfigReader file = row.Member("themeConfig");
        item.themeConfig = folder.Theme(file);
        // Ids are compared across files. Naming one file twice fails here too, since both rows
        // then share one record and its id.
        if (!ids.insert(item.themeConfig->idItem).second) {
            file.Fail("names a theme whose idItem another entry already uses");
        }
        item.unlockPrice = row.Member("unlockPrice").Int(0, MAX_SCORE);
        item.IsDefault = row.Member("IsDefault").Bool();
        config.themeCollectionItemDatas.push_back(std::move(item));
    }
    // Needs a list that is not empty, which rests on Array(1) above. A first card without a theme
    // is refused by the null test before its id is looked at.
    const auto& first = config.themeCollectionItemDatas.front();
    if (!first.themeConfig || first.themeConfig->idItem != 1) {
        root.Member("themeCollectionItemDatas")
            .Fail("must start with the theme of id 1, which selections below 2 fall back to");
    }
    return config;
}

/// One shop item of a kind with its id and name; ids repeat nowhere within the kind.
template <class Item>
std::vector<Item> ReadShopItems(const ConfigReader& root, std::string_view member,
                                ItemShopType type, ConfigWarnings& warnings) {
    std::vector<Item> items;
    // A missing member means an empty stock and gives no warning, unlike a member that is present
    // but unreadable.
    if (!root.HasMember(member)) return items;
    std::set<int> ids;
    // Two levels of Try: the outer one covers a member that is not a readable list, the inner one
    // a single row, so one bad item does not cost the others.
    warnings.Try(
        [&] {
            for (const ConfigReader& row : root.Member(member).Array()) {
                warnings.Try(
                    [&] {
                        Item item;
                        item.itemShopType = type;
                        item.idItem = row.Member("idItem").Int(0, 1000000);
                        item.name = row.Member("name").String();
                        // Checked after the other members have been read, so a row rejected for
                        // its name does not reserve its id and a later row may still use it.
                        if (!ids.insert(item.idItem).second) {
                            row.Member("idItem").Fail("repeats an id of this list");
                        }
                        items.push_back(std::move(item));
                    },
                    "the item is left out");
            }
        },
        "the shop sells none of these");
    return items;
}

/// The gold shop's stock. A theme file that does not read, or a bad row, is left out with a
/// warning: the shop sells the rest.
ShopConfig ReadShopConfig(const ConfigReader& root, ConfigFolder& folder,
                          ConfigWarnings& warnings) {
    ShopConfig config;
    // When the member is absent or unreadable, the record keeps its default value.
    if (root.HasMember("showShopButton")) {
        warnings.Try([&] { config.showShopButton = root.Member("showShopButton").Bool(); },
                     "the shop stays hidden");
    }
    if (root.HasMember("listThemeConfigs")) {
        warnings.Try(
            [&] {
                for (const ConfigReader& row : root.Member("listThemeConfigs").Array()) {
                    // Themes come through the shared folder, so one already loaded for the
                    // collection is reused. The list gets an entry only if Theme returns, so it
                    // holds no placeholder for a failed file.
                    warnings.Try([&] { config.listThemeConfigs.push_back(folder.Theme(row)); },
                                 "the theme is left out of the shop");
                }
            },
            "the shop sells no theme");
    }
    config.listBGConfig =
        ReadShopItems<BackgroundConfig>(root, "listBGConfig", ItemShopType::Background, warnings);
    config.listTrailConfig =
        ReadShopItems<TrailConfig>(root, "listTrailConfig", ItemShopType::Trail, warnings);
    return config;
}

/// A feature file the root names: read by `read` when it parses, otherwise `fallback` with a
/// warning.
template <class Record, class Read>
Record ReadFeature(const ConfigReader& root, ConfigFolder& folder, std::string_view member,
                   ConfigWarnings& warnings, Read read) {
    // This default record is the fallback. It is returned unchanged when the file cannot be found
    // or parsed.
    Record record{};
    nlohmann::json json;
    std::string name;
    const bool parsed = warnings.Try(
        [&] {
            name = folder.NamedFile(root.Member(member));
            json = folder.Parse(name);
        },
        "the feature plays with its fallback");
    // Runs outside the Try above, so a ConfigError that escapes the reader ends the whole load.
    // Problems to play on from must be reported through the warnings passed in.
    if (parsed) record = read(ConfigReader(name, json), warnings);
    return record;
}

std::unique_ptr<GameConfig> ReadGameConfig(const std::filesystem::path& directory,
                                           ConfigWarnings& warnings) {
    // One folder serves the whole read; a second one would have its own theme cache and load
    // shared themes again.
    ConfigFolder folder(directory);
    nlohmann::json rootJson = folder.Parse(GAME_CONFIG_FILE);
    ConfigReader root(GAME_CONFIG_FILE, rootJson);
    // Each sub-file's errors name that file; a missing file is reported by its name.
    auto sub = [&](std::string_view member) {
        // Not wrapped in a Try, so a problem in a file read this way stops the load. Use
        // ReadFeature for files the game can do without.
        std::string name = folder.NamedFile(root.Member(member));
        return std::make_pair(name, folder.Parse(name));
    };

    auto config = std::make_unique<GameConfig>();
    config->themeConfig = folder.Theme(root.Member("themeConfig"));
    auto [collectionName, collection] = sub("themeCollectionConfig");
    config->themeCollectionConfig =
        ReadCollection(ConfigReader(collectionName, collection), folder);
    auto [levelName, level] = sub("levelConfig");
    config->levelConfig = ReadLevelConfig(ConfigReader(levelName, level));
    auto [comboName, combo] = sub("comboConfig");
    config->comboConfig = ReadComboConfig(ConfigReader(comboName, combo));
    auto [effectName, effect] = sub("effectMergeConfig");
    config->effectMergeConfig = ReadEffectMergeConfig(ConfigReader(effectName, effect));
    auto [dailyName, daily] = sub("dailyRewardConfig");
    config->dailyRewardConfig = ReadDailyRewardConfig(ConfigReader(dailyName, daily));
    auto [basketName, basket] = sub("progressRewardConfig");
    config->progressRewardConfig = ReadProgressRewardConfig(ConfigReader(basketName, basket));
    auto [boardName, board] = sub("fakeLeaderboardDataConfig");
    config->fakeLeaderboardDataConfig = ReadFakeLeaderboardConfig(ConfigReader(boardName, board));
    config->variousShapeConfig = ReadFeature<VariousShapeConfig>(root, folder, "variousShapeConfig",
                                                                 warnings, ReadVariousShapeConfig);
    // Without its file every container is the plain one.
    if (config->variousShapeConfig.variousShapeConfig.empty()) {
        config->variousShapeConfig = VariousShapeConfig::PlainShapes();
    }
    config->dailyChallengeConfig = ReadFeature<DailyChallengeConfig>(
        root, folder, "dailyChallengeConfig", warnings, ReadDailyChallengeConfig);
    config->tutorialConfig =
        ReadFeature<TutorialConfig>(root, folder, "tutorialConfig", warnings, ReadTutorialConfig);
    config->freezeFruitConfig = ReadFeature<FreezeFruitConfig>(root, folder, "freezeFruitConfig",
                                                               warnings, ReadFreezeFruitConfig);
    config->rapidBoostConfig = ReadFeature<RapidBoostConfig>(root, folder, "rapidBoostConfig",
                                                             warnings, ReadRapidBoostConfig);
    config->shopConfig =
        ReadFeature<ShopConfig>(root, folder, "shopConfig", warnings,
                                [&folder](const ConfigReader& shop, ConfigWarnings& found) {
                                    // Adapts ReadShopConfig, which needs the folder for its
                                    // themes, to the two arguments ReadFeature passes. The
                                    // reference is enough because the call happens before
                                    // ReadFeature returns.
                                    return ReadShopConfig(shop, folder, found);
                                });
    return config;
}

}  // namespace

// Fills either config or error. Only ConfigError is caught here; other exceptions pass on to the
// caller.
GameConfigLoadResult LoadGameConfig(const std::filesystem::path& directory) {
    GameConfigLoadResult result;
    ConfigWarnings warnings;
    try {
        result.config = ReadGameConfig(directory, warnings);
    } catch (const ConfigError& error) {
        // Returns with a null config, which makes the result test false, and before the survival
        // rewards are read.
        result.error = error.what();
        return result;
    }
    ConfigFolder folder(directory);
    nlohmann::json survival;
    // The root does not name this file, so its fixed name is parsed directly. If that fails, the
    // rewards keep their default and the configuration still counts as loaded.
    if (warnings.Try([&] { survival = folder.Parse(SURVIVAL_REWARD_CONFIG_FILE); },
                     "no survival stage pays coins")) {
        result.survivalRewardConfig =
            ReadSurvivalRewardConfig(ConfigReader(SURVIVAL_REWARD_CONFIG_FILE, survival), warnings);
    }
    // Logging has to come before the move below, which takes the messages out of the collector.
    for (const std::string& message : warnings.messages) Log::Warning(message);
    result.warnings = std::move(warnings.messages);
    return result;
}

}  // namespace vyr
