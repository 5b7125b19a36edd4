// Writes contact sheets of the drawn art as PNGs, to look at while authoring it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "config/GameConfigLoader.h"
#include "platform/render/CairoCanvas.h"
#include "scene/art/ArtPaint.h"
#include "scene/art/ThemeArt.h"

using namespace vyr;

namespace {

// Both are in pixels: the side of a square cell, and the width of the name column to its left. A
// theme sheet is therefore 150 + 6 x 150 = 1050 wide and 40 + 12 x 150 = 1840 high.
constexpr int CELL = 150;
constexpr int LABEL = 150;

// Fits the texture into a square cell by its longer side, keeping its proportions: 300 x 150 in a
// cell of 150 is drawn at half size, 150 x 75. A missing or invalid sprite leaves the cell blank,
// so gaps in a theme show up on the sheet.
void DrawSpriteInCell(cairo_t* cr, const Sprite* sprite, float x, float y, float cell) {
    if (!sprite || !sprite->IsValid()) return;
    const Texture& t = *sprite->texture;
    float scale = cell / static_cast<float>(std::max(t.Width(), t.Height()));
    // Saving and restoring keeps one cell's transform from adding to the next. The translation
    // comes before the scale so that x and y stay in canvas pixels.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    art::DrawTexture(cr, t, {0, 0});
    cairo_restore(cr);
}

// Draws one theme as a grid, with a row for each of the eleven numbered fruits plus the rainbow
// fruit, and a column for each picture kind.
void ThemeSheet(const ThemeConfig& theme, const ThemeArt& art, const std::filesystem::path& file) {
    // Kinds and titles are matched by index, and columns must equal the length of both. Inserting
    // a kind also shifts the special case for column 4 below.
    const PictureKind kinds[] = {PictureKind::Face,   PictureKind::FaceSad, PictureKind::FaceEmo,
                                 PictureKind::Freeze, PictureKind::Ice,     PictureKind::Icon};
    const char* titles[] = {"IDLE", "CONTACT", "EMO", "FREEZE", "FREEZE + ice", "icon"};
    const int columns = 6, rows = 12;
    CairoCanvas canvas(LABEL + columns * CELL, 40 + rows * CELL);
    canvas.Clear(Color::Rgba8(0xFB, 0xF4, 0xEA));
    cairo_t* cr = canvas.Context();
    for (int c = 0; c < columns; ++c) {
        canvas.DrawText(titles[c], {LABEL + c * CELL + CELL / 2.0f, 28}, 18,
                        Color::Rgba8(0x55, 0x44, 0x33), CanvasTextAlign::Center, true);
    }
    for (int r = 0; r < rows; ++r) {
        // Rows 0 to 10 stand for types 1 to 11. The last row is the rainbow fruit, whose data is
        // kept apart from the numbered ones.
        TypeFruit type = r < 11 ? static_cast<TypeFruit>(r + 1) : TypeFruit::RAINBOW;
        const ThemeData* data = r < 11 ? theme.FindDataFruit(type) : &theme.rainbowFruit;
        float y = 40.0f + static_cast<float>(r) * CELL;
        // A type the theme has no data for is labelled "?" and its row is still drawn.
        std::string name = TypeFruitName(type) + " " + (data ? data->fruitName : "?");
        canvas.DrawText(name, {8, y + CELL / 2.0f}, 16, Color::Rgba8(0x55, 0x44, 0x33));
        for (int c = 0; c < columns; ++c) {
            float x = LABEL + static_cast<float>(c) * CELL;
            // The ice picture is an overlay, so the frozen face is painted first and the ice drawn
            // over it by the common call below.
            if (c == 4) {
                DrawSpriteInCell(cr, art.Get(type, PictureKind::Freeze), x, y, CELL);
            }
            DrawSpriteInCell(cr, art.Get(type, kinds[c]), x, y, CELL);
        }
    }
    canvas.ToTexture()->SavePng(file.string());
}

/// Every theme's twelve normal faces side by side, one theme per row.
void OverviewSheet(const std::vector<std::shared_ptr<const ThemeArt>>& arts,
                   const std::filesystem::path& file) {
    // The extra 20 pixels on the canvas are a 10-pixel margin on each side; three themes give 1340
    // x 350.
    constexpr int CELL_SMALL = 110;
    CairoCanvas canvas(12 * CELL_SMALL + 20, static_cast<int>(arts.size()) * CELL_SMALL + 20);
    canvas.Clear(Color::Rgba8(0xFB, 0xF4, 0xEA));
    for (std::size_t r = 0; r < arts.size(); ++r) {
        for (int c = 0; c < 12; ++c) {
            TypeFruit type = c < 11 ? static_cast<TypeFruit>(c + 1) : TypeFruit::RAINBOW;
            DrawSpriteInCell(canvas.Context(), arts[r]->Get(type, PictureKind::Face),
                             10.0f + c * CELL_SMALL, 10.0f + r * CELL_SMALL, CELL_SMALL);
        }
    }
    canvas.ToTexture()->SavePng(file.string());
}

}  // namespace

// Loads the configuration, then builds and draws each theme of the collection in turn, and returns
// 1 if loading fails. Arguments are read in pairs of name and value: unknown names are ignored,
// and so is a last name without a value.
int main(int argc, char** argv) {
    std::filesystem::path out = "art_sheets";
    std::filesystem::path config = std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--out") out = argv[i + 1];
        if (arg == "--config") config = argv[i + 1];
    }
    std::filesystem::create_directories(out);
    GameConfigLoadResult loaded = LoadGameConfig(config);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    // Holds the built art until the end, because the overview sheet needs the themes together.
    std::vector<std::shared_ptr<const ThemeArt>> arts;
    for (const auto& item : loaded.config->themeCollectionConfig.themeCollectionItemDatas) {
        const ThemeConfig& theme = *item.themeConfig;
        // Times the building of the art alone, without drawing or saving the sheet.
        auto start = std::chrono::steady_clock::now();
        auto art = ThemeArt::Build(theme);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::printf("%s: %zu sprites in %.1f ms\n", theme.name.c_str(), art->SpriteCount(), ms);
        // The file is named by theme id, so two themes sharing an id would write to the same file.
        ThemeSheet(theme, *art, out / ("theme_" + std::to_string(theme.idItem) + ".png"));
        arts.push_back(art);
    }
    OverviewSheet(arts, out / "themes_overview.png");
    return 0;
}
