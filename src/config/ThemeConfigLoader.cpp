/*
 * Turns one theme JSON file into a read-only `ThemeConfig`, checking values as they are read.
 * `ReadThemeConfig` parses the file and reads the shop identity first, because the picture ids are
 * built from the theme id, then hands the fruit list to `ReadChain`. `ReadThemeData` builds the
 * records of the chain and of the rainbow alike; its callers check that the type is the one
 * expected in that place. A failed check leaves by exception, so a partly filled theme is never
 * returned.
 */
#include "config/ThemeConfigLoader.h"

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vyr {

namespace {

constexpr float MAX_RADIUS = 4.0f;  // world units: a portrait container is about 8-9 wide
constexpr int MAX_SCORE = 1'000'000;

// Theme 2 with subject "T3" and kind "icon" gives "theme2/T3/icon".
std::string PictureId(int themeId, std::string_view subject, std::string_view kind) {
    return "theme" + std::to_string(themeId) + "/" + std::string(subject) + "/" + std::string(kind);
}

// Needs `typeFruit` to be set already, since the type's name is the middle part of each id. The
// ids are derived from the type and theme alone; the JSON file does not list them.
void AssignPictures(ThemeData& data, int themeId) {
    std::string subject = TypeFruitName(data.typeFruit);
    data.fruitIcon = {PictureId(themeId, subject, "icon"), PictureKind::Icon};
    data.spriteFruit = {PictureId(themeId, subject, "face"), PictureKind::Face};
    data.spriteFruitSad = {PictureId(themeId, subject, "sad"), PictureKind::FaceSad};
    data.spriteFruitEmo = {PictureId(themeId, subject, "emo"), PictureKind::FaceEmo};
    data.spriteFruitFreeze = {PictureId(themeId, subject, "freeze"), PictureKind::Freeze};
    data.spriteFruitIce = {PictureId(themeId, subject, "ice"), PictureKind::Ice};
}

PhysicsMaterial2D ReadMaterial(const ConfigReader& reader) {
    PhysicsMaterial2D material;
    material.friction = reader.Member("friction").Float(0.0f, 10.0f);
    material.bounciness = reader.Member("bounciness").Float(0.0f, 1.0f);
    return material;
}

/// A member naming one value of an enum; `what` completes "must name ..." when it names none.
template <class Enum>
Enum ReadName(const ConfigReader& reader, std::optional<Enum> (*fromName)(std::string_view),
              std::string_view what) {
    std::optional<Enum> value = fromName(reader.String());
    // `Fail` has to throw: the dereference below is valid only when a value was found.
    if (!value) reader.Fail("must name " + std::string(what));
    return *value;
}

FruitLook ReadLook(const ConfigReader& reader) {
    FruitLook look;
    look.body = reader.Member("body").ColorValue();
    look.highlight = reader.Member("highlight").ColorValue();
    look.outline = reader.Member("outline").ColorValue();
    look.pattern = ReadName(reader.Member("pattern"), FruitPatternFromName,
                            "a pattern (none, spots, stripes, bands, ...)");
    look.patternColor = reader.Member("patternColor").ColorValue();
    look.topper = ReadName(reader.Member("topper"), FruitTopperFromName,
                           "a topper (none, leaf, stem, crown, ...)");
    look.topperColor = reader.Member("topperColor").ColorValue();
    look.face = reader.Member("face").ColorValue();
    look.cheek = reader.Member("cheek").ColorValue();
    look.shape = ReadName(reader.Member("shape"), FruitShapeFromName,
                          "a shape (round, berry, apple, pear, ...)");
    look.detail = ReadName(reader.Member("detail"), FruitDetailFromName,
                           "a detail (none, muzzle, frosting, ...)");
    look.accent = reader.Member("accent").ColorValue();
    look.nose = ReadName(reader.Member("nose"), FruitNoseFromName,
                         "a nose (none, button, whiskers, beak, trunk, snout)");
    look.noseColor = reader.Member("noseColor").ColorValue();
    return look;
}

FruitTemplate ReadTemplate(const ConfigReader& reader, TypeFruit type) {
    FruitTemplate body;
    // The name follows from the type instead of being read: T3 gives "Fruit_T3".
    body.name = "Fruit_" + TypeFruitName(type);
    // The lower bounds keep radius and density above zero, while `gravityScale` may be 0.
    body.radius = reader.Member("radius").Float(0.05f, MAX_RADIUS);
    body.density = reader.Member("density").Float(0.01f, 100.0f);
    body.gravityScale = reader.Member("gravityScale").Float(0.0f, 10.0f);
    return body;
}

ThemeData ReadThemeData(const ConfigReader& reader, int themeId) {
    ThemeData data;
    ConfigReader type = reader.Member("typeFruit");
    // Two steps, because the kinds have a gap: 50 passes the range 0 to 99 but names no kind, so
    // it fails on the next line. 0 and 12 to 14 are declared kinds and pass both; `ReadChain` and
    // the rainbow check in `ReadThemeConfig` turn them down.
    auto typeFruit = TypeFruitFromInt(type.Int(0, 99));
    if (!typeFruit) type.Fail("must be a fruit type (1 to 11, or 99 for the rainbow)");
    data.typeFruit = *typeFruit;
    data.fruitName = reader.Member("fruitName").String();
    data.scoreGet = reader.Member("scoreGet").Int(0, MAX_SCORE);
    data.lineColor = reader.Member("lineColor").ColorValue();
    data.objTemplate = ReadTemplate(reader.Member("objTemplate"), data.typeFruit);
    ConfigReader material = reader.Member("materialPFruit");
    // A JSON null leaves the optional empty, which stands for the theme's default material.
    if (!material.IsNull()) data.materialPFruit = ReadMaterial(material);
    data.look = ReadLook(reader.Member("look"));
    AssignPictures(data, themeId);
    return data;
}

// Appends the entries to `theme.themeDatas`; `theme.idItem` must be set before the call, as it
// goes into the picture ids.
void ReadChain(const ConfigReader& list, ThemeConfig& theme) {
    int expected = 1;
    float previousRadius = 0.0f;
    std::vector<ConfigReader> entries = list.Array(11);
    // Together with the order check in the loop, the exact count ensures that each of T1 to T11
    // occurs once: a duplicate or a gap shows up as a type other than `expected`.
    if (entries.size() != 11) list.Fail("must hold exactly the eleven fruits T1 to T11");
    for (const ConfigReader& entry : entries) {
        ThemeData data = ReadThemeData(entry, theme.idItem);
        if (static_cast<int>(data.typeFruit) != expected) {
            entry.Member("typeFruit")
                .Fail("must follow the chain order T1, T2, ... T11 (expected " +
                      std::to_string(expected) + ")");
        }
        // T1 has no predecessor and is not compared. Equal radii fail too: 0.5 after 0.5 is
        // refused, 0.51 is accepted.
        if (expected > 1 && data.objTemplate.radius <= previousRadius) {
            entry.Member("objTemplate")
                .Member("radius")
                .Fail("must be larger than the radius of the type before it");
        }
        previousRadius = data.objTemplate.radius;
        ++expected;
        theme.themeDatas.push_back(std::move(data));
    }
}

}  // namespace

std::shared_ptr<const ThemeConfig> ReadThemeConfig(const std::filesystem::path& file,
                                                   const std::string& label) {
    nlohmann::json json = ConfigReader::ParseFile(file, label);
    ConfigReader root(label, json);
    auto theme = std::make_shared<ThemeConfig>();
    theme->idItem = root.Member("idItem").Int(1, 1'000'000);
    ConfigReader shopType = root.Member("itemShopType");
    if (shopType.Int(0, 99) != static_cast<int>(ItemShopType::Theme)) {
        shopType.Fail("must be 0 (a theme)");
    }
    theme->itemShopType = ItemShopType::Theme;
    theme->name = root.Member("name").String();
    theme->spriteIcon = {"theme" + std::to_string(theme->idItem) + "/icon", PictureKind::ThemeIcon};
    // Has no null case, unlike an entry's own material, because entries without one fall back on
    // this.
    theme->defaultMaterialPFruit = ReadMaterial(root.Member("defaultMaterialPFruit"));
    ReadChain(root.Member("themeDatas"), *theme);
    ConfigReader rainbow = root.Member("rainbowFruit");
    theme->rainbowFruit = ReadThemeData(rainbow, theme->idItem);
    // The rainbow stands outside the chain, so its radius is not compared with the others.
    if (theme->rainbowFruit.typeFruit != TypeFruit::RAINBOW) {
        rainbow.Member("typeFruit").Fail("must be 99 (the rainbow fruit)");
    }
    return theme;
}

}  // namespace vyr
