// Writes contact sheets of the drawn art as PNGs, to look at while authoring it.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "art/ArtPaint.h"
#include "art/ComboLabelArt.h"
#include "art/ContainerArt.h"
#include "art/DropperArt.h"
#include "art/EffectArt.h"
#include "art/ThemeArt.h"
#include "config/GameConfigLoader.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/DropperFigure.h"

using namespace vyr;

namespace {

// Draws the game's fruit, container, dropper and effect art into PNG sheets by two routes. Flat
// grids are painted straight onto a CairoCanvas. The play field and the second effects picture are
// built as real Scene objects, stepped to a chosen moment and drawn by an OffscreenRenderer. main
// loads the configuration first, builds one ThemeArt per theme and hands the same art to the
// theme, overview and container sheets. The effects sheets need only the configuration.
constexpr int CELL = 150;
// Width of the name column left of the grid, so the first picture starts at x = 150 and a
// six-column sheet is 150 + 6 * 150 = 1050 pixels wide.
constexpr int LABEL = 150;

// Scales the texture so that its longer side fills the cell, keeping its proportions: a 300 x 150
// texture in a 150 cell gets scale 0.5 and covers 150 x 75. The result sits at the cell's top left
// corner and is not centred. A missing or invalid sprite leaves the cell empty, so callers can
// pass a lookup result unchecked.
void DrawSpriteInCell(cairo_t* cr, const Sprite* sprite, float x, float y, float cell) {
    if (!sprite || !sprite->IsValid()) return;
    const Texture& t = *sprite->texture;
    float scale = cell / static_cast<float>(std::max(t.Width(), t.Height()));
    // The context is shared by the whole sheet; without the save and restore each cell's shift and
    // scale would add to the next one's. The shift comes before the scale so that x and y stay in
    // canvas pixels.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    art::DrawTexture(cr, t, {0, 0});
    cairo_restore(cr);
}

void ThemeSheet(const ThemeConfig& theme, const ThemeArt& art, const std::filesystem::path& file) {
    // Runs parallel to titles and is indexed by column; a change to one needs the same change in
    // the other, in the column count and in the column 4 case below.
    const PictureKind kinds[] = {PictureKind::Face,   PictureKind::FaceSad, PictureKind::FaceEmo,
                                 PictureKind::Freeze, PictureKind::Ice,     PictureKind::Icon};
    const char* titles[] = {"IDLE", "CONTACT", "EMO", "FREEZE", "FREEZE + ice", "icon"};
    const int columns = 6, rows = 12;
    // The extra 40 pixels on top hold the column titles, which is why every row's y starts from
    // 40.
    CairoCanvas canvas(LABEL + columns * CELL, 40 + rows * CELL);
    canvas.Clear(Color::Rgba8(0xFB, 0xF4, 0xEA));
    cairo_t* cr = canvas.Context();
    for (int c = 0; c < columns; ++c) {
        canvas.DrawText(titles[c], {LABEL + c * CELL + CELL / 2.0f, 28}, 18,
                        Color::Rgba8(0x55, 0x44, 0x33), CanvasTextAlign::Center, true);
    }
    for (int r = 0; r < rows; ++r) {
        // Rows 0 to 10 are types 1 to 11, and row 11 is the rainbow fruit, whose data lies in a
        // field of its own instead of being looked up.
        TypeFruit type = r < 11 ? static_cast<TypeFruit>(r + 1) : TypeFruit::RAINBOW;
        const ThemeData* data = r < 11 ? theme.FindDataFruit(type) : &theme.rainbowFruit;
        float y = 40.0f + static_cast<float>(r) * CELL;
        std::string name = TypeFruitName(type) + " " + (data ? data->fruitName : "?");
        canvas.DrawText(name, {8, y + CELL / 2.0f}, 16, Color::Rgba8(0x55, 0x44, 0x33));
        for (int c = 0; c < columns; ++c) {
            float x = LABEL + static_cast<float>(c) * CELL;
            // The ice is an overlay, so its column paints the frozen face first and lets the ice
            // fall on top of it.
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
    constexpr int CELL_SMALL = 110;
    // Twelve cells of 110 pixels and a margin of 10 on each side give a width of 1340; the height
    // grows with the number of themes.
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

// The position is local: with a parent it is an offset that moves and scales with the parent,
// without one it is a place in the world. Higher orders are drawn in front.
SceneObject* SpriteObject(Scene& scene, const std::string& name, const Sprite& sprite, Vec2 at,
                          int order, SceneObject* parent = nullptr) {
    SceneObject* object = scene.CreateObject(name, parent);
    object->transform.SetLocalPosition({at.x, at.y, 0});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return object;
}

// The body is static, so falling fruits rest against the object without moving it. The size should
// match the sprite, or the pile will seem to float or sink in.
void Collider(SceneObject* object, Vec2 size) {
    object->AddComponent<BoxCollider>(size);
    object->AddComponent<RigidBody>()->SetType(BodyType::Static);
}

/// The play field as the game will show it: background, container, a pile of fruits of one
/// theme settled by real physics, the dropper holding a fruit over its drop line, a merge burst
/// and a combo label.
void ContainerSheet(const GameConfig& config, const ThemeConfig& theme, const ThemeArt& art,
                    const std::filesystem::path& file) {
    // World height of the surface the pile rests on; the container, lines and dropper are all
    // placed from it.
    constexpr float FLOOR_TOP = -7.5f;
    ContainerGeometry g;
    ContainerArt box = ContainerArt::Build(g);
    Scene scene;
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(11.0f);
    SpriteObject(scene, "Background", box.background, {0, 0}, -100);
    float mid = FLOOR_TOP + (g.innerHeight + g.wallAbove) / 2;
    SpriteObject(scene, "BackPanel", box.backPanel, {0, mid}, -50);
    // The walls reach down to the underside of the floor, not just to its top, and their inner
    // faces lie exactly innerWidth apart.
    float wallY = FLOOR_TOP - g.floorThickness + g.WallHeight() / 2;
    float wallX = g.innerWidth / 2 + g.wallThickness / 2;
    Collider(SpriteObject(scene, "Left", box.leftWall, {-wallX, wallY}, 10),
             {g.wallThickness, g.WallHeight()});
    Collider(SpriteObject(scene, "Right", box.rightWall, {wallX, wallY}, 10),
             {g.wallThickness, g.WallHeight()});
    // Half a thickness below FLOOR_TOP puts the top of both gate halves level with it. The halves
    // meet at x = 0 and together form the floor.
    float gateY = FLOOR_TOP - g.floorThickness / 2;
    Collider(SpriteObject(scene, "GateL", box.gateLeft, {-g.GateWidth() / 2, gateY}, 11),
             {g.GateWidth(), g.floorThickness});
    Collider(SpriteObject(scene, "GateR", box.gateRight, {g.GateWidth() / 2, gateY}, 11),
             {g.GateWidth(), g.floorThickness});
    SpriteObject(scene, "DeadLine", box.dangerLine, {0, FLOOR_TOP + g.innerHeight}, 12);
    SpriteObject(scene, "Warning", box.dangerWarning, {0, FLOOR_TOP + g.innerHeight - 0.5f}, -40);
    SpriteObject(scene, "DashLine", box.dashLine, {2.2f, FLOOR_TOP + g.innerHeight / 2}, -30);

    // A pile: the big ones first, then the small ones rain on top.
    const int order[] = {11, 10, 9, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 99, 5, 3};
    const PictureKind faces[] = {PictureKind::Face, PictureKind::FaceSad, PictureKind::FaceEmo,
                                 PictureKind::Face};
    int n = 0;
    for (int t : order) {
        TypeFruit type = static_cast<TypeFruit>(t);
        // The lookup result is dereferenced, so the theme must hold data for every type in the
        // list; 99 takes the rainbow fruit's data instead.
        const ThemeData& data = t == 99 ? theme.rainbowFruit : *theme.FindDataFruit(type);
        float r = data.objTemplate.radius;
        // Spreads the fruits without randomness, so the sheet comes out of the same inputs each
        // time. The centre stays at least r from either wall: with an inner width of 8 and r = 1,
        // n = 3 gives 8.1 mod 6 = 2.1, then 2.1 - 4 + 1 = -0.9. The fruit must be narrower than
        // the container.
        float x =
            std::fmod(static_cast<float>(n) * 2.7f, g.innerWidth - 2 * r) - g.innerWidth / 2 + r;
        SceneObject* fruit = scene.CreateObject("Fruit");
        // Each fruit starts 1.6 higher than the one before, from 1 up to 33, so they land roughly
        // in list order.
        fruit->transform.SetPosition({x, 1.0f + static_cast<float>(n) * 1.6f, 0});
        fruit->AddComponent<RigidBody>();
        fruit->AddComponent<CircleCollider>(r);
        // Picks the second fruit of type 1. Only its pictures differ; its body falls and collides
        // like the others.
        bool frozen = n == 17;
        PictureKind kind = frozen ? PictureKind::Freeze : faces[n % 4];
        // The face is a child at offset zero, so it follows the body as physics moves and turns
        // it.
        SpriteObject(scene, "Face", *art.Get(type, kind), {0, 0}, 1, fruit);
        if (frozen) SpriteObject(scene, "Ice", *art.Get(type, PictureKind::Ice), {0, 0}, 2, fruit);
        ++n;
    }
    // The dropper with the held fruit and its guide.
    SceneObject* drop = scene.CreateObject("DropPoint");
    drop->transform.SetPosition({-1.2f, FLOOR_TOP + g.innerHeight + 2.4f, 0});
    DropperArt dropper = DropperArt::Build();
    BuildDropperFigure(dropper, scene, *drop, 20);
    const ThemeData& held = *theme.FindDataFruit(TypeFruit::T4);
    // The held fruit is only a picture, with no body or collider, so it stays under the dropper
    // while the pile falls.
    SpriteObject(scene, "Held", *art.Get(TypeFruit::T4, PictureKind::Face), {0, 0}, 19, drop);
    EmitterArt line = EffectArt::DropLine(g.innerHeight);
    SceneObject* lineObject = scene.CreateObject("DropLine", drop);
    // Half of innerHeight below the held fruit's lower edge: with a radius of 1 and an inner
    // height of 10 the offset is -6.
    lineObject->transform.SetLocalPosition({0, -held.objTemplate.radius - g.innerHeight / 2, 0});
    auto* lineSystem = lineObject->AddComponent<ParticleSystem>(line.settings);
    lineSystem->sprite = line.sprite;
    lineSystem->sortingOrder = 5;
    lineSystem->SetStartColor(held.lineColor);

    HeadlessRunner runner(scene, {});
    // The burst and label are created after these frames, so that settling the pile does not use
    // up the burst's particles.
    runner.RunFrames(360);

    // A merge burst and a combo label over the settled pile.
    const EffectTemplate* effect = config.effectMergeConfig.GetEffect(6);
    // Half the fruit's radius is used twice, to fit the effect's settings to the scale and to
    // scale the burst object itself.
    float mergeScale = theme.FindDataFruit(TypeFruit::T5)->objTemplate.radius * 0.5f;
    MergeEffectArt merge = EffectArt::MergeEffect(*effect).ForScale(mergeScale);
    SceneObject* burst = scene.CreateObject("Merge");
    burst->transform.SetPosition({1.8f, -1.0f, 0});
    burst->transform.SetLocalScale({mergeScale, mergeScale, 1});
    for (const EmitterArt* e : {&merge.droplets, &merge.sparkles}) {
        SceneObject* o = scene.CreateObject("Emitter", burst);
        auto* ps = o->AddComponent<ParticleSystem>(e->settings);
        ps->sprite = e->sprite;
        ps->blend = e->blend;
        ps->sortingOrder = 30;
        // No more frames are run, so the particles are emitted and aged by hand. Emit has to come
        // first, as Simulate then carries them to 30 percent of the effect's lifetime, in
        // mid-flight. The emitter needs at least one burst entry.
        ps->Emit(e->settings.bursts.front().count);
        ps->Simulate(effect->lifetime * 0.3f);
    }
    SceneObject* ring = SpriteObject(scene, "Ring", merge.ring, {0, 0}, 29, burst);
    // Multiplies with the burst's scale: at a mergeScale of 0.4 the ring ends at 1.0.
    ring->transform.SetLocalScale({2.5f, 2.5f, 1});
    ring->GetComponent<SpriteRenderer>()->color = merge.ringColor.WithAlpha(0.5f);
    ComboLabelArt combos = ComboLabelArt::Build(config.comboConfig);
    SpriteObject(scene, "Combo", combos.Find(3)->imageX, {2.6f, 0.6f}, 40);
    lineSystem->Simulate(0.8f);

    auto renderer = OffscreenRenderer::Create(540, 960);
    renderer->BeginFrame(Color::Black());
    renderer->DrawWorld(scene);
    renderer->EndFrame();
    renderer->SavePng(file.string());
}

/// The small effects: merge bursts of several types, confetti, coins, combo labels and the
/// dropper's poses.
void EffectsSheet(const GameConfig& config, const std::filesystem::path& file) {
    // Two pictures come out of this function: the flat canvas goes to the given file, and the
    // particles and dropper poses go to effects_scene.png beside it.
    constexpr int W = 1000, H = 760;
    CairoCanvas canvas(W, H);
    canvas.Clear(Color::Rgba8(0x40, 0x3A, 0x5C));
    cairo_t* cr = canvas.Context();
    ComboLabelArt combos = ComboLabelArt::Build(config.comboConfig, 80);
    float x = 20;
    for (const auto& row : combos.rows) {
        if (!row.imageX.IsValid()) continue;
        art::DrawTexture(cr, *row.imageX.texture, {x, 20});
        x += static_cast<float>(row.imageX.texture->Width()) + 6;
        // Tested after drawing, so no label starts further right than 880; labels that no longer
        // fit are left out.
        if (x > W - 120) break;
    }
    x = 20;
    for (int m : {2, 4, 6, 8}) {
        const ComboLabelArt::Row* row = combos.Find(m);
        if (!row || !row->imageTextX.IsValid()) continue;
        art::DrawTexture(cr, *row->imageTextX.texture, {x, 110});
        x += static_cast<float>(row->imageTextX.texture->Width()) + 16;
    }
    Sprite coin = EffectArt::Coin();
    for (int i = 0; i < 3; ++i) art::DrawTexture(cr, *coin.texture, {20.0f + i * 90.0f, 210});
    Sprite ring = EffectArt::Ring(), spark = EffectArt::Sparkle(), drop = EffectArt::Droplet();
    art::DrawTexture(cr, *ring.texture, {320, 190});
    art::DrawTexture(cr, *spark.texture, {470, 220});
    art::DrawTexture(cr, *drop.texture, {560, 230});
    canvas.DrawText("combo labels, banners, coin, ring, sparkle, droplet", {20, 330}, 18,
                    Color::White());
    canvas.ToTexture()->SavePng(file.string());

    // Merge bursts and confetti rendered through the engine's particle drawing.
    Scene scene;
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
    camera->backgroundColor = Color::Rgba8(0x40, 0x3A, 0x5C);
    // Counts along with the loop below to pick the radius and the column: types 2, 5, 8 and 11
    // land at x = -6, -2, 2 and 6.
    int i = 0;
    const float radii[] = {0.34f, 0.78f, 1.38f, 2.28f};  // the merging fruits' sizes
    for (int t : {2, 5, 8, 11}) {
        const EffectTemplate* effect = config.effectMergeConfig.GetEffect(t);
        MergeEffectArt merge = EffectArt::MergeEffect(*effect).ForScale(radii[i] * 0.5f);
        SceneObject* burst = scene.CreateObject("Merge");
        burst->transform.SetPosition({-6.0f + 4.0f * i, 2.0f, 0});
        for (const EmitterArt* e : {&merge.droplets, &merge.sparkles}) {
            SceneObject* o = scene.CreateObject("Emitter", burst);
            auto* ps = o->AddComponent<ParticleSystem>(e->settings);
            ps->sprite = e->sprite;
            ps->blend = e->blend;
            ps->blend = e->blend;
            ps->Emit(e->settings.bursts.front().count);
            ps->Simulate(effect->lifetime * 0.35f);
        }
        ++i;
    }
    ConfettiArt confetti = EffectArt::Confetti({-6, 6}, {-4.5f, -3.5f});
    for (const EmitterArt& e : confetti.emitters) {
        SceneObject* o = scene.CreateObject("Confetti");
        o->transform.SetPosition({confetti.center.x, confetti.center.y, 0});
        auto* ps = o->AddComponent<ParticleSystem>(e.settings);
        ps->sprite = e.sprite;
        ps->Emit(e.settings.bursts.front().count);
        // The same time for each emitter, so together they show one moment of the confetti.
        ps->Simulate(0.6f);
    }
    DropperArt dropper = DropperArt::Build();
    // Paired with anims by index: two moments of the idle animation, then two of the drop.
    const float times[] = {0.0f, 1.52f, 0.1f, 0.25f};
    const char* anims[] = {DropperArt::IDLE, DropperArt::IDLE, DropperArt::DROP, DropperArt::DROP};
    for (int k = 0; k < 4; ++k) {
        SceneObject* root = scene.CreateObject("Dropper");
        root->transform.SetPosition({-6.0f + 4.0f * k, -3.5f, 0});
        SkeletonAnimation* figure = BuildDropperFigure(dropper, scene, *root, 10);
        figure->SetAnimation(0, anims[k], false);
        // The zero step applies the animation's starting pose before the second call advances it
        // by times[k].
        figure->UpdateAndApply(0.0f);
        figure->UpdateAndApply(times[k]);
    }
    auto renderer = OffscreenRenderer::Create(1000, 560);
    renderer->BeginFrame(Color::Black());
    renderer->DrawWorld(scene);
    renderer->EndFrame();
    std::filesystem::path second = file;
    // Keeps the folder and replaces only the name, whatever the given file was called.
    second.replace_filename("effects_scene.png");
    renderer->SavePng(second.string());
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "art_sheets";
    std::filesystem::path config = std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config";
    // Options are read as name and value pairs. Unknown names are skipped with their value, and a
    // last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--out") out = argv[i + 1];
        if (arg == "--config") config = argv[i + 1];
    }
    // Creates missing parent folders too and accepts an existing folder, so repeated runs
    // overwrite their sheets in place.
    std::filesystem::create_directories(out);
    GameConfigLoadResult loaded = LoadGameConfig(config);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    std::vector<std::shared_ptr<const ThemeArt>> arts;
    // Borrowed pointers into loaded.config, which therefore has to outlive them.
    std::vector<const ThemeConfig*> themes;
    for (const auto& item : loaded.config->themeCollectionConfig.themeCollectionItemDatas) {
        if (item.themeConfig) themes.push_back(item.themeConfig.get());
    }
    for (const ThemeConfig* shipped : themes) {
        const ThemeConfig& theme = *shipped;
        auto start = std::chrono::steady_clock::now();
        // Only the building of the art is timed; drawing and saving the sheets fall outside the
        // measurement.
        auto art = ThemeArt::Build(theme);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::printf("%s: %zu sprites in %.1f ms\n", theme.name.c_str(), art->SpriteCount(), ms);
        ThemeSheet(theme, *art, out / ("theme_" + std::to_string(theme.idItem) + ".png"));
        // Pushed once per theme in the same order, so arts[i] belongs to themes[i] in the
        // container loop below.
        arts.push_back(art);
    }
    // Has to wait until the loop above has built the art of every theme.
    OverviewSheet(arts, out / "themes_overview.png");
    for (std::size_t i = 0; i < themes.size(); ++i) {
        ContainerSheet(*loaded.config, *themes[i], *arts[i],
                       out / ("container_" + std::to_string(themes[i]->idItem) + ".png"));
    }
    EffectsSheet(*loaded.config, out / "effects.png");
    std::printf("sheets written to %s\n", out.string().c_str());
    return 0;
}
