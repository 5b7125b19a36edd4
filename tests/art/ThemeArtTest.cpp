/*
 * Draws the shipped themes and checks that their pictures exist, have the size of the fruit's
 * collider, fill the body and can be told apart. Most tests read the art cached by ShippedArt and
 * pair it by index with the theme from ShippedTheme. Tests that need a damaged theme, other
 * settings or a fixed picture size draw their own art instead, so the shared pictures stay as
 * shipped. The last test follows a theme through the library, from its first request to its
 * release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "ArtTestSupport.h"
#include "art/FruitPainter.h"
#include "art/ThemeArt.h"
#include "art/ThemeArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/CairoCanvas.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

using test::DifferingShare;
using test::ShippedConfig;

// The loops over face pairs count to 4, so they must change with this list.
constexpr PictureKind FACES[] = {PictureKind::Face, PictureKind::FaceSad, PictureKind::FaceEmo,
                                 PictureKind::Freeze};
constexpr PictureKind ALL_KINDS[] = {PictureKind::Face,    PictureKind::FaceSad,
                                     PictureKind::FaceEmo, PictureKind::Freeze,
                                     PictureKind::Ice,     PictureKind::Icon};

// Eleven numbered types and the rainbow fruit make twelve. T0 is left out because it has no
// pictures. The cast relies on T1 to T11 having the enum values 1 to 11.
std::vector<TypeFruit> TypesWithArt() {
    std::vector<TypeFruit> types;
    for (int t = 1; t <= 11; ++t) types.push_back(static_cast<TypeFruit>(t));
    types.push_back(TypeFruit::RAINBOW);
    return types;
}

// The rainbow fruit is kept outside the theme's list and needs its own branch. For other types the
// lookup result is dereferenced directly, so the theme must have an entry for the type.
const ThemeData& DataOf(const ThemeConfig& theme, TypeFruit type) {
    return type == TypeFruit::RAINBOW ? theme.rainbowFruit : *theme.FindDataFruit(type);
}

/// Every shipped theme drawn once for the whole program.
const std::vector<std::shared_ptr<const ThemeArt>>& ShippedArt() {
    // Built on the first call and kept until the program ends. Items without a theme are skipped,
    // so positions here match the configuration's item list only while each item has a theme.
    static const auto arts = [] {
        std::vector<std::shared_ptr<const ThemeArt>> out;
        for (const auto& item : ShippedConfig().themeCollectionConfig.themeCollectionItemDatas) {
            if (item.themeConfig) out.push_back(test::PaintedTheme(*item.themeConfig));
        }
        return out;
    }();
    return arts;
}

// Indexes the configuration's item list directly. Callers use the same index for ShippedArt, and
// some use the fixed positions 0, 3 and 4.
const ThemeConfig& ShippedTheme(std::size_t i) {
    return *ShippedConfig().themeCollectionConfig.themeCollectionItemDatas[i].themeConfig;
}

TEST(ThemeArt, EveryShippedThemeHasEveryPictureAtTheSizeOfItsCollider) {
    // PaintedTheme passes no settings when it builds the art, so default settings are used to work
    // out the expected sizes.
    ArtSettings settings;
    ASSERT_EQ(ShippedArt().size(), 5u);
    for (std::size_t i = 0; i < ShippedArt().size(); ++i) {
        const ThemeArt& art = *ShippedArt()[i];
        const ThemeConfig& theme = ShippedTheme(i);
        // The message is evaluated only when the check fails, which means there is at least one
        // problem, so front() is not called on an empty list.
        EXPECT_TRUE(art.Problems().empty()) << theme.name << ": " << art.Problems().front();
        // Twelve types with six kinds each, plus the theme's own icon, make 73 sprites.
        EXPECT_EQ(art.SpriteCount(), 12u * 6u + 1u) << theme.name;
        ASSERT_NE(art.Icon(), nullptr);
        EXPECT_TRUE(art.Icon()->IsValid());
        for (TypeFruit type : TypesWithArt()) {
            const ThemeData& data = DataOf(theme, type);
            float radius = data.objTemplate.radius;
            // The body radius in pixels is the collider radius times the scale, rounded and then
            // held between two limits. A fruit beyond a limit is drawn finer or coarser than the
            // scale asks, but its world size must not change, as the width check below confirms.
            int bodyPx = std::clamp(int(std::lround(radius * settings.pixelsPerUnit)),
                                    settings.minBodyRadiusPx, settings.maxBodyRadiusPx);
            for (PictureKind kind : ALL_KINDS) {
                const Sprite* sprite = art.Get(type, kind);
                ASSERT_NE(sprite, nullptr) << theme.name << " " << TypeFruitName(type);
                ASSERT_TRUE(sprite->IsValid());
                // Icons have one fixed size and do not follow the collider, so the checks below do
                // not apply to them.
                if (kind == PictureKind::Icon) {
                    EXPECT_EQ(sprite->texture->Width(), settings.iconSize);
                    continue;
                }
                // The texture is larger than the body, because it leaves a margin for whatever
                // sticks out.
                EXPECT_EQ(sprite->texture->Width(), FruitPainter::TextureSize(bodyPx));
                EXPECT_EQ(sprite->texture->Width(), sprite->texture->Height());
                // At scale 1 the drawn body is exactly as wide as the collider.
                EXPECT_NEAR(sprite->WorldSize().x, 2.0f * FruitPainter::MARGIN * radius,
                            0.01f * radius)
                    << theme.name << " " << TypeFruitName(type);
            }
            // The pictures the theme record names resolve to the same sprites.
            EXPECT_EQ(art.Find(data.spriteFruit), art.Get(type, PictureKind::Face));
            EXPECT_EQ(art.Find(data.spriteFruitSad), art.Get(type, PictureKind::FaceSad));
            EXPECT_EQ(art.Find(data.spriteFruitIce), art.Get(type, PictureKind::Ice));
        }
        EXPECT_EQ(art.Get(TypeFruit::T0, PictureKind::Face), nullptr);
        EXPECT_EQ(art.Find(Picture{}), nullptr);
    }
}

TEST(ThemeArt, TheFourFacesOfEveryFruitDiffer) {
    for (std::size_t i = 0; i < ShippedArt().size(); ++i) {
        for (TypeFruit type : TypesWithArt()) {
            for (std::size_t a = 0; a < 4; ++a) {
                // Starting b after a compares each pair once, which gives six pairs for the four
                // faces.
                for (std::size_t b = a + 1; b < 4; ++b) {
                    const Texture& ta = *ShippedArt()[i]->Get(type, FACES[a])->texture;
                    const Texture& tb = *ShippedArt()[i]->Get(type, FACES[b])->texture;
                    // The faces share one body and differ only in small features, so the limit is
                    // low: in a picture of 200 by 200 pixels, more than 200 of the 40000 must
                    // differ.
                    EXPECT_GT(DifferingShare(ta, tb), 0.005)
                        << ShippedTheme(i).name << " " << TypeFruitName(type) << " faces " << a
                        << " and " << b;
                }
            }
        }
    }
}

/// Alpha (0..1) at a point given in body radii from the texture's centre (y down).
float AlphaAt(const Texture& texture, float x, float y) {
    // Turns body radii into pixels, so one set of sample points fits textures of different sizes.
    // For example, with a texture 100 pixels wide and a body radius of 40, x = 0.55 lands on
    // column 50 + 22 = 72.
    float r = FruitPainter::BodyRadiusPx(texture.Width());
    return texture
        .PixelAt(int(texture.Width() / 2.0f + x * r), int(texture.Height() / 2.0f + y * r))
        .a;
}

TEST(ThemeArt, EveryBodyFillsItsCircleAndLeavesTheCornersClear) {
    for (std::size_t i = 0; i < ShippedArt().size(); ++i) {
        for (TypeFruit type : TypesWithArt()) {
            for (PictureKind kind : FACES) {
                const Texture& t = *ShippedArt()[i]->Get(type, kind)->texture;
                std::string what = ShippedTheme(i).name + " " + TypeFruitName(type);
                // Sixteen points, 22.5 degrees apart, on a ring at 0.55 of the body radius. That
                // is far enough inside for bodies that are not perfect circles to cover it.
                for (int k = 0; k < 16; ++k) {
                    float a = 6.2831853f * k / 16.0f;
                    EXPECT_GT(AlphaAt(t, 0.55f * std::cos(a), 0.55f * std::sin(a)), 0.97f) << what;
                }
                EXPECT_GT(AlphaAt(t, 0.0f, 0.0f), 0.97f) << what;
                // Nothing but a sun's rays reaches far below the body; the corners stay empty.
                if (DataOf(ShippedTheme(i), type).look.topper != FruitTopper::Rays) {
                    EXPECT_EQ(AlphaAt(t, 0.0f, 1.2f), 0.0f) << what;
                }
                EXPECT_EQ(t.PixelAt(0, 0).a, 0.0f) << what;
                EXPECT_EQ(t.PixelAt(t.Width() - 1, 0).a, 0.0f) << what;
                EXPECT_EQ(t.PixelAt(0, t.Height() - 1).a, 0.0f) << what;
                EXPECT_EQ(t.PixelAt(t.Width() - 1, t.Height() - 1).a, 0.0f) << what;
            }
            // The ice shell covers the body, see-through.
            const Texture& ice = *ShippedArt()[i]->Get(type, PictureKind::Ice)->texture;
            // The two bounds belong together: the shell must be visible at this point, yet let the
            // fruit underneath show through.
            EXPECT_GT(AlphaAt(ice, 0.0f, 0.3f), 0.1f);
            EXPECT_LT(AlphaAt(ice, 0.0f, 0.3f), 0.8f);
            EXPECT_EQ(ice.PixelAt(0, 0).a, 0.0f);
        }
    }
}

TEST(ThemeArt, ThemesLookDifferent) {
    // T5 has one radius in every theme, so its pictures compare pixel for pixel.
    for (std::size_t a = 0; a < ShippedArt().size(); ++a) {
        // Each pair of themes is compared once, and no theme with itself.
        for (std::size_t b = a + 1; b < ShippedArt().size(); ++b) {
            for (TypeFruit type :
                 {TypeFruit::T1, TypeFruit::T5, TypeFruit::T11, TypeFruit::RAINBOW}) {
                const Texture& ta = *ShippedArt()[a]->Get(type, PictureKind::Face)->texture;
                const Texture& tb = *ShippedArt()[b]->Get(type, PictureKind::Face)->texture;
                // DifferingShare returns 1 for textures of unequal size, so a type whose radius
                // differs between two themes passes by its size. The pixels decide only where the
                // sizes match.
                EXPECT_GT(DifferingShare(ta, tb), 0.2)
                    << ShippedTheme(a).name << " vs " << ShippedTheme(b).name << " "
                    << TypeFruitName(type);
            }
        }
    }
}

TEST(ThemeArt, TypesOfOneThemeLookDifferent) {
    // Drawn at one size, no two fruits of a theme may look alike.
    for (std::size_t i = 0; i < ShippedArt().size(); ++i) {
        const ThemeConfig& theme = ShippedTheme(i);
        std::vector<std::shared_ptr<Texture>> pictures;
        for (TypeFruit type : TypesWithArt()) {
            // Painted here at a fixed size instead of taken from the art, because art sizes follow
            // the collider radius and unequal sizes would count as wholly different. The order
            // follows TypesWithArt, which the failure message uses to name the pair.
            pictures.push_back(
                FruitPainter::Paint(DataOf(theme, type).look, type, PictureKind::Face, 96));
        }
        for (std::size_t a = 0; a < pictures.size(); ++a) {
            for (std::size_t b = a + 1; b < pictures.size(); ++b) {
                EXPECT_GT(DifferingShare(*pictures[a], *pictures[b]), 0.1)
                    << theme.name << " " << TypeFruitName(TypesWithArt()[a]) << " vs "
                    << TypeFruitName(TypesWithArt()[b]);
            }
        }
    }
}

TEST(FruitPainter, SameLookGivesTheSamePixelsAndOtherKindsNothing) {
    const ThemeData& data = *ShippedTheme(0).FindDataFruit(TypeFruit::T3);
    auto a = FruitPainter::Paint(data.look, TypeFruit::T3, PictureKind::FaceEmo, 80);
    auto b = FruitPainter::Paint(data.look, TypeFruit::T3, PictureKind::FaceEmo, 80);
    // Equal pixels mean the painting depends on its arguments alone, with nothing random or left
    // over from an earlier call.
    EXPECT_EQ(a->Pixels(), b->Pixels());
    EXPECT_TRUE(
        FruitPainter::Paint(data.look, TypeFruit::T3, PictureKind::ThemeIcon, 80)->IsEmpty());
    // A size of zero gives an empty texture, not a null pointer, so the result can be dereferenced
    // without a check.
    EXPECT_TRUE(FruitPainter::Paint(data.look, TypeFruit::T3, PictureKind::Face, 0)->IsEmpty());
}

/// A copy of a shipped theme that a test breaks.
ThemeConfig BrokenTheme() {
    // This is a copy, so breaking it leaves the shared configuration alone. It keeps the
    // original's idItem, so it must be drawn with ThemeArt::Build: PaintedTheme caches by that id
    // and would mix the two up.
    ThemeConfig theme = ShippedTheme(3);
    theme.name = "Broken";
    return theme;
}

TEST(ThemeArt, UnusableParametersFallBackWithALogLine) {
    // One way to damage a theme and what must follow from it. The lambdas capture nothing, so they
    // convert to plain function pointers. Entries are counted from 0 and types from 1, so
    // themeDatas[2] is T3 and erasing begin() + 7 removes T8.
    struct Case {
        const char* what;
        void (*breakIt)(ThemeConfig&);
        const char* problem;
        TypeFruit type;
        bool hasPictures;
    };
    const Case cases[] = {
        {"no body colour", [](ThemeConfig& t) { t.themeDatas[2].look.body = Color::Clear(); },
         "Broken T3 has no body colour; drawn grey", TypeFruit::T3, true},
        {"no face colour", [](ThemeConfig& t) { t.themeDatas[6].look.face = Color::Clear(); },
         "Broken T7 has no face colour", TypeFruit::T7, true},
        {"no radius", [](ThemeConfig& t) { t.themeDatas[4].objTemplate.radius = 0.0f; },
         "Broken T5 has no body radius", TypeFruit::T5, true},
        {"entry missing", [](ThemeConfig& t) { t.themeDatas.erase(t.themeDatas.begin() + 7); },
         "Broken has no entry for T8; it has no pictures", TypeFruit::T8, false},
        {"picture without id", [](ThemeConfig& t) { t.themeDatas[0].spriteFruitEmo.id.clear(); },
         "Broken T1 has a picture without an id", TypeFruit::T1, true},
    };
    for (const Case& c : cases) {
        ThemeConfig theme = BrokenTheme();
        c.breakIt(theme);
        // Log records are shared by the whole program, so they are emptied before each build.
        // Otherwise a warning from an earlier build could satisfy the search below.
        Log::ClearRecords();
        auto art = ThemeArt::Build(theme);
        // One defect must give exactly one problem, and the ASSERT also guards the access to
        // element 0 below.
        ASSERT_EQ(art->Problems().size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and lets the message go on after it.
        EXPECT_EQ(art->Problems()[0].rfind(c.problem, 0), 0u)
            << c.what << ": " << art->Problems()[0];
        bool logged = false;
        for (const LogRecord& record : Log::Records()) {
            // The log line may carry other text around the problem, so it is searched for anywhere
            // in the message.
            logged |= record.level == LogLevel::Warning &&
                      record.message.find(c.problem) != std::string::npos;
        }
        EXPECT_TRUE(logged) << c.what;
        const Sprite* face = art->Get(c.type, PictureKind::Face);
        // Without an entry the lookup gives null, and the short circuit then keeps IsValid from
        // being called on it.
        EXPECT_EQ(face != nullptr && face->IsValid(), c.hasPictures) << c.what;
        // The rest of the theme is drawn as usual.
        EXPECT_NE(art->Get(TypeFruit::T11, PictureKind::Face), nullptr) << c.what;
    }
    // A fruit without a radius is still sized like a fruit.
    ThemeConfig theme = BrokenTheme();
    theme.themeDatas[4].objTemplate.radius = 0.0f;
    // A radius of 0 taken literally would give a picture without any width, so a width above half
    // a unit shows that a substitute radius was used.
    EXPECT_GT(ThemeArt::Build(theme)->Get(TypeFruit::T5, PictureKind::Face)->WorldSize().x, 0.5f);
}

TEST(ThemeArt, ABitmapNamedAfterAPictureReplacesTheDrawing) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    const fs::path& dir = folder.Path();
    const ThemeConfig& theme = ShippedTheme(0);
    const ThemeData& data = *theme.FindDataFruit(TypeFruit::T3);
    // A picture id can contain folders, so they have to exist before the file is saved below them.
    fs::create_directories(dir / fs::path(data.spriteFruitSad.id).parent_path());
    auto bitmap = Texture::Solid(Color::Rgba8(10, 200, 30), 64, 64);
    // The file's path is the picture's id with .png added, relative to the bitmap directory.
    ASSERT_TRUE(bitmap->SavePng((dir / (data.spriteFruitSad.id + ".png")).string()));

    ArtSettings settings;
    settings.bitmapDirectory = dir.string();
    auto art = ThemeArt::Build(theme, settings);
    const Sprite* sad = art->Find(data.spriteFruitSad);
    ASSERT_NE(sad, nullptr);
    // The bitmap keeps its own 64 pixels and is not resampled to the size of the drawing.
    EXPECT_EQ(sad->texture->Width(), 64);
    // A pixel near the corner is chosen because a drawn fruit is clear towards its corners, so
    // this colour can only come from the bitmap.
    EXPECT_EQ(sad->texture->PixelAt(5, 5), Color::Rgba8(10, 200, 30));
    // The bitmap covers the same world size as the drawing it replaces.
    EXPECT_NEAR(sad->WorldSize().x, art->Find(data.spriteFruit)->WorldSize().x, 1e-3f);
    // Pictures without a bitmap are still drawn.
    EXPECT_GT(art->Find(data.spriteFruit)->texture->Width(), 64);
}

TEST(ThemeArtLibrary, DrawsAThemeOnFirstRequestOnlyAndResolvesItsPictures) {
    ThemeArtLibrary library;
    const ThemeConfig& fruit = ShippedTheme(0);
    const ThemeConfig& toys = ShippedTheme(4);
    EXPECT_FALSE(library.IsBuilt(fruit.idItem));
    // FindSprite only looks through themes already drawn and does not start a drawing, so it gives
    // null before the first Get.
    EXPECT_EQ(library.FindSprite(fruit.themeDatas[0].spriteFruit), nullptr);
    auto first = library.Get(fruit);
    EXPECT_TRUE(library.IsBuilt(fruit.idItem));
    EXPECT_FALSE(library.IsBuilt(toys.idItem));
    // The same shared pointer comes back, so holders of a theme's art share one set of pictures.
    EXPECT_EQ(library.Get(fruit), first);  // not drawn again
    EXPECT_EQ(library.Find(fruit.idItem), first);
    EXPECT_EQ(library.FindSprite(fruit.themeDatas[0].spriteFruit),
              first->Get(TypeFruit::T1, PictureKind::Face));
    // The toy theme has not been requested yet, so its picture stays unknown although the
    // configuration names it.
    EXPECT_EQ(library.FindSprite(toys.themeDatas[0].spriteFruit), nullptr);
    library.Get(toys);
    EXPECT_NE(library.FindSprite(toys.rainbowFruit.spriteFruitFreeze), nullptr);
    Sprite kept = *first->Get(TypeFruit::T2, PictureKind::Face);
    // The library and first both hold the art, so both must let go before only the copied sprite
    // is left to keep its texture usable.
    library.Release(fruit.idItem);
    first.reset();
    EXPECT_FALSE(library.IsBuilt(fruit.idItem));
    EXPECT_TRUE(kept.IsValid());  // copies outlive the released art
}

}  // namespace
}  // namespace vyr
