/*
 * Builds the merge, drop line, confetti, coin and combo label art from the shipped configuration
 * or from fixed values and checks both its settings and its behaviour. Emitters are played in a
 * throwaway scene by Play, so the tests count live particles instead of relying on the settings
 * alone. Labels and coins are judged by sampling pixels of their textures.
 */
#include <gtest/gtest.h>

#include "ArtTestSupport.h"
#include "art/ComboLabelArt.h"
#include "art/EffectArt.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace vyr {
namespace {

using test::ShippedConfig;

/// Plays an emitter in a scene, frame by frame, and returns its live particle count after
/// `seconds`.
std::size_t Play(const EmitterArt& emitter, float seconds) {
    Scene scene;
    SceneObject* object = scene.CreateObject("Effect");
    auto* system = object->AddComponent<ParticleSystem>(emitter.settings);
    system->sprite = emitter.sprite;
    system->Play();
    constexpr float FRAME = 1.0f / 60.0f;
    // The last step is cut to the time left, so exactly the asked time is simulated: 0.02 seconds
    // become one step of 0.0167 and one of 0.0033. Without the cut, a short check would run up to
    // a frame too far.
    for (float t = 0.0f; t < seconds; t += FRAME) system->Simulate(std::min(FRAME, seconds - t));
    return system->ParticleCount();
}

TEST(EffectArt, EveryMergeEffectBurstsItsParticlesOnceAndEnds) {
    const auto& rows = ShippedConfig().effectMergeConfig.tutorialFruitStart;
    std::vector<EffectTemplate> templates;
    // Templates are collected in row order, because effects[i] is compared with rows[i] below.
    for (const auto& row : rows) templates.push_back(row.effectTemplate);
    std::vector<MergeEffectArt> effects = EffectArt::MergeEffects(templates);
    ASSERT_EQ(effects.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EffectTemplate& t = rows[i].effectTemplate;
        const MergeEffectArt& e = effects[i];
        EXPECT_FALSE(e.droplets.settings.looping);
        EXPECT_EQ(e.droplets.settings.bursts.at(0).count, t.particleCount);
        EXPECT_TRUE(e.droplets.sprite.IsValid() && e.sparkles.sprite.IsValid() && e.ring.IsValid());
        EXPECT_GE(e.lifetime, t.lifetime);
        EXPECT_GT(e.ringEndScale, e.ringStartScale);
        // At 0.02 seconds the burst has fired and none of its particles may have died yet, so the
        // live count equals the template's count.
        EXPECT_EQ(Play(e.droplets, 0.02f), static_cast<std::size_t>(t.particleCount)) << t.name;
        // Zero shortly after the stated lifetime shows both that the burst does not repeat and
        // that no droplet outlives the effect.
        EXPECT_EQ(Play(e.droplets, e.lifetime + 0.05f), 0u) << t.name;
        EXPECT_EQ(Play(e.sparkles, e.lifetime + 0.05f), 0u) << t.name;
    }
    // An empty template makes no particles.
    MergeEffectArt none = EffectArt::MergeEffect(EffectTemplate{});
    EXPECT_EQ(Play(none.droplets, 0.02f), 0u);
    EXPECT_EQ(none.lifetime, 0.0f);
}

TEST(EffectArt, AMergeEffectScalesWithTheFruit) {
    // A missing effect gives an empty template here instead of a null dereference.
    EffectTemplate t = ShippedConfig().effectMergeConfig.GetEffect(5)
                           ? *ShippedConfig().effectMergeConfig.GetEffect(5)
                           : EffectTemplate{};
    MergeEffectArt full = EffectArt::MergeEffect(t);
    MergeEffectArt half = full.ForScale(0.5f);
    // Size, speed and gravity shrink together while the particle count stays, so the burst keeps
    // its shape. With speed 2 and gravity -4, a particle is at 1 - 0.5 = 0.5 units after half a
    // second; with both halved it is at 0.5 - 0.25 = 0.25.
    EXPECT_FLOAT_EQ(half.droplets.settings.startSize.max,
                    full.droplets.settings.startSize.max * 0.5f);
    EXPECT_FLOAT_EQ(half.sparkles.settings.startSpeed.min,
                    full.sparkles.settings.startSpeed.min * 0.5f);
    EXPECT_FLOAT_EQ(half.droplets.settings.gravity.y, full.droplets.settings.gravity.y * 0.5f);
    EXPECT_EQ(half.droplets.settings.bursts.at(0).count, full.droplets.settings.bursts.at(0).count);
    // NaN never compares equal to anything, so a result of 0 shows that the bad scale was replaced
    // and not multiplied in.
    EXPECT_FLOAT_EQ(full.ForScale(std::nanf("")).droplets.settings.startSize.max, 0.0f);
}

TEST(EffectArt, TheDropLineIsAThinLocalLineOfTheAskedLength) {
    EmitterArt line = EffectArt::DropLine(11.0f);
    // A box without width and with the asked height makes particles start on a vertical line.
    EXPECT_EQ(line.settings.shapeBox.x, 0.0f);
    EXPECT_EQ(line.settings.shapeBox.y, 11.0f);
    EXPECT_EQ(line.settings.simulationSpace, ParticleSpace::Local);
    EXPECT_TRUE(line.settings.looping);
    // Two seconds give the looping emitter time to fill up; the count must still stay within the
    // emitter's own limit.
    std::size_t live = Play(line, 2.0f);
    EXPECT_GT(live, 20u);
    EXPECT_LE(live, static_cast<std::size_t>(line.settings.maxParticles));
    // Recolouring per fruit reaches what is emitted next.
    Scene scene;
    auto* system = scene.CreateObject("Line")->AddComponent<ParticleSystem>(line.settings);
    system->SetStartColor(Color::Rgba8(0x7B, 0x3F, 0xA0));
    system->Play();
    system->Simulate(0.5f);
    ASSERT_GT(system->ParticleCount(), 0u);
    EXPECT_EQ(system->Particles().front().color, Color::Rgba8(0x7B, 0x3F, 0xA0));
    // Nonsense lengths make no line.
    EXPECT_EQ(Play(EffectArt::DropLine(-3.0f), 1.0f), 0u);
    EXPECT_EQ(Play(EffectArt::DropLine(std::nanf("")), 1.0f), 0u);
}

TEST(EffectArt, ConfettiFillsItsAreaAndTheCoinIsRound) {
    // The arguments are a range in x and a range in y, not two corners: x from -4 to 2 gives
    // centre -1 and width 6, y from 3 to 5 gives centre 4 and height 2.
    ConfettiArt confetti = EffectArt::Confetti({-4.0f, 2.0f}, {3.0f, 5.0f});
    EXPECT_EQ(confetti.center, Vec2(-1.0f, 4.0f));
    ASSERT_EQ(confetti.emitters.size(), 3u);
    for (const EmitterArt& e : confetti.emitters) {
        EXPECT_EQ(e.settings.shapeBox, Vec2(6.0f, 2.0f));
        EXPECT_TRUE(e.sprite.IsValid());
        EXPECT_TRUE(e.settings.useUnscaledTime);
        EXPECT_GT(Play(e, 0.02f), 10u);
    }
    EXPECT_NE(confetti.emitters[0].settings.startColor, confetti.emitters[1].settings.startColor);
    Sprite coin = EffectArt::Coin(0.5f, 160.0f);
    ASSERT_TRUE(coin.IsValid());
    EXPECT_NEAR(coin.WorldSize().x, 0.5f, 0.01f);
    const Texture& t = *coin.texture;
    // A clear corner together with a solid centre is what tells a disc from a filled square.
    EXPECT_EQ(t.PixelAt(0, 0).a, 0.0f);
    EXPECT_EQ(t.PixelAt(t.Width() / 2, t.Height() / 2).a, 1.0f);
}

TEST(ComboLabelArt, EveryComboRowGetsItsPicturesInItsColours) {
    const ComboConfig& config = ShippedConfig().comboConfig;
    ComboLabelArt art = ComboLabelArt::Build(config, 96);
    ASSERT_EQ(art.rows.size(), config.configData.size());
    for (std::size_t i = 0; i < art.rows.size(); ++i) {
        const ComboConfigData& data = config.configData[i];
        const ComboLabelArt::Row& row = art.rows[i];
        EXPECT_EQ(row.multiply, data.multiply);
        // A row has a picture exactly when its configuration names one, so an unexpected picture
        // fails as well as a missing one.
        EXPECT_EQ(row.imageX.IsValid(), !data.imageX.IsEmpty()) << data.multiply;
        EXPECT_EQ(row.imageTextX.IsValid(), !data.imageTextX.IsEmpty()) << data.multiply;
        // A row without this picture has no texture to measure.
        if (!row.imageX.IsValid()) continue;
        EXPECT_EQ(row.imageX.texture->Height(), 96);
        EXPECT_NEAR(row.imageX.WorldSize().y, ComboLabelArt::LABEL_WORLD_HEIGHT, 1e-3f);
    }
    // Find returns a pointer into art.rows, so the result is good only while the art exists and
    // its rows are not moved.
    ASSERT_EQ(art.Find(1), &art.rows[0]);
    EXPECT_EQ(art.Find(1000), nullptr);

    LabelPicture label{"x12", Color::Rgba8(0xFF, 0xF1, 0x76), Color::Rgba8(0x5A, 0x2A, 0x00)};
    Sprite wide = ComboLabelArt::Draw(label, 80, 100.0f);
    Sprite narrow = ComboLabelArt::Draw({"x2", label.fill, label.outline}, 80, 100.0f);
    EXPECT_GT(wide.texture->Width(), narrow.texture->Width());
    // The outline colour rings the text and the fill shows inside it.
    bool outline = false, fill = false;
    const Texture& t = *wide.texture;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            Color c = t.PixelAt(x, y);
            // Smoothed edge pixels mix the two colours with the background, so only practically
            // opaque ones are compared.
            if (c.a < 0.99f) continue;
            // A tolerance of 0.03 is about 7 steps of an 8-bit channel, enough for rounding and
            // slight blending.
            outline |=
                std::abs(c.r - label.outline.r) < 0.03f && std::abs(c.g - label.outline.g) < 0.03f;
            fill |= std::abs(c.r - label.fill.r) < 0.03f && std::abs(c.g - label.fill.g) < 0.05f &&
                    std::abs(c.b - label.fill.b) < 0.06f;
        }
    }
    EXPECT_TRUE(outline);
    EXPECT_TRUE(fill);
    // An empty text gives an invalid sprite, not a blank picture.
    EXPECT_FALSE(ComboLabelArt::Draw({"", label.fill, label.outline}, 80, 100.0f).IsValid());
}

}  // namespace
}  // namespace vyr
