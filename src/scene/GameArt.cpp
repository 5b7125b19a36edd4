/*
 * Connects the drawn art to the gameplay through three functions in a `GameplayTemplates` record:
 * one finds the sprite for a picture, one draws combo labels, one wraps a merge effect as a
 * template. `Install` draws the current theme, fills the record and registers it in `Pool`. The
 * functions share ownership of the theme library and the label cache, which therefore live as long
 * as the record does, while the configuration is held only weakly.
 */
#include "scene/GameArt.h"

#include <map>
#include <string>

#include "art/ComboLabelArt.h"
#include "art/EffectArt.h"
#include "art/ThemeArtLibrary.h"
#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/MergeEffect.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

constexpr int EFFECT_SORTING = 30;
constexpr int COMBO_LABEL_PIXELS = 96;
// At this ratio a label drawn 96 pixels high comes out exactly `LABEL_WORLD_HEIGHT` world units
// high.
constexpr float LABEL_PIXELS_PER_UNIT = COMBO_LABEL_PIXELS / ComboLabelArt::LABEL_WORLD_HEIGHT;

/// The merge burst of the configuration with the drawn droplets, sparkles and ring on top.
void BuildMergeEffect(SceneObject& root, const EffectTemplate& effect) {
    MergeEffect::Build(root, effect);
    // Read after `MergeEffect::Build`, so a scale set there is taken into account when the art is
    // fitted.
    const float scale = root.transform.LocalScale().x;
    MergeEffectArt art = EffectArt::MergeEffect(effect).ForScale(scale);
    // Restyles the particle system already under `root`. The search has to run before "Sparkles"
    // is created, or it could find that one instead.
    if (auto* droplets = root.GetComponentInChildren<ParticleSystem>(true)) {
        droplets->settings = art.droplets.settings;
        droplets->sprite = art.droplets.sprite;
        droplets->blend = art.droplets.blend;
        droplets->sortingOrder = EFFECT_SORTING;
    }
    Scene& scene = root.GetScene();
    SceneObject* sparkleObject = scene.CreateObject("Sparkles", &root);
    auto* sparkles = sparkleObject->AddComponent<ParticleSystem>(art.sparkles.settings);
    sparkles->sprite = art.sparkles.sprite;
    sparkles->blend = art.sparkles.blend;
    sparkles->sortingOrder = EFFECT_SORTING + 1;

    // A quick white flash over the new fruit: the merge reads at a glance.
    SceneObject* flash = scene.CreateObject("Flash", &root);
    flash->transform.SetLocalScale({art.flashStartScale, art.flashStartScale, 1.0f});
    auto* flashSprite = flash->AddComponent<SpriteRenderer>();
    flashSprite->sprite = art.flash;
    flashSprite->color = Color::White().WithAlpha(0.85f);
    flashSprite->blend = BlendMode::Additive;
    // Drawing order from back to front: ring 29, droplets 30, sparkles 31, flash 32.
    flashSprite->sortingOrder = EFFECT_SORTING + 2;
    // Growth and fade both take `flashDuration`, so the flash is fully transparent when it reaches
    // its end size.
    Tween::Scale(flash->transform, Vec3{art.flashEndScale, art.flashEndScale, 1.0f},
                 art.flashDuration, {.ease = EaseType::OutQuad});
    // The tween's functions may outlive the renderer; with the weak reference they then read 0 and
    // write nothing.
    WeakRef<SpriteRenderer> flashing(flashSprite);
    Tween::To<float>([flashing] { return flashing ? flashing->color.a : 0.0f; },
                     [flashing](float a) {
                         if (flashing) flashing->color.a = a;
                     },
                     0.0f, art.flashDuration, {.ease = EaseType::OutQuad, .target = flashSprite});

    SceneObject* ring = scene.CreateObject("Ring", &root);
    ring->transform.SetLocalScale({art.ringStartScale, art.ringStartScale, 1.0f});
    auto* ringSprite = ring->AddComponent<SpriteRenderer>();
    ringSprite->sprite = art.ring;
    ringSprite->color = art.ringColor.WithAlpha(0.85f);
    ringSprite->sortingOrder = EFFECT_SORTING - 1;
    Tween::Scale(ring->transform, Vec3{art.ringEndScale, art.ringEndScale, 1.0f}, art.ringDuration,
                 {.ease = EaseType::OutCubic});
    WeakRef<SpriteRenderer> fading(ringSprite);
    // The easings are opposed: the ring grows fast at first (OutCubic) but fades slowly at first
    // (InQuad), so it stays visible through most of its growth.
    Tween::To<float>([fading] { return fading ? fading->color.a : 0.0f; },
                     [fading](float a) {
                         if (fading) fading->color.a = a;
                     },
                     0.0f, art.ringDuration, {.ease = EaseType::InQuad, .target = ringSprite});
}

// Everything that tells two labels apart in the cache: the text and both colours. `std::to_string`
// writes six decimals, so an opaque white fill becomes "1.000000,1.000000,1.000000,1.000000", and
// colours that differ by less than that share one picture.
std::string LabelKey(const LabelPicture& label) {
    auto channels = [](Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    };
    return label.text + "|" + channels(label.fill) + "|" + channels(label.outline);
}

/// The icon of a theme of the collection or the shop, drawn alone when its theme is not.
Sprite ThemeIcon(ThemeArtLibrary& library, const std::weak_ptr<GameConfig>& weakConfig,
                 const Picture& picture) {
    auto config = weakConfig.lock();
    if (!config) return {};
    for (const ThemeCollectionItemData& item :
         config->themeCollectionConfig.themeCollectionItemDatas) {
        // The picture reference carries no theme here, so the owner is found by comparing icons;
        // the first match wins, and entries without a theme are skipped.
        if (item.themeConfig && item.themeConfig->spriteIcon == picture) {
            return library.Icon(*item.themeConfig);
        }
    }
    return {};
}

}  // namespace

std::shared_ptr<ThemeArtLibrary> GameArt::Install(const std::shared_ptr<GameConfig>& config) {
    auto library = std::make_shared<ThemeArtLibrary>();
    if (config->themeConfig) library->Get(*config->themeConfig);
    auto labels = std::make_shared<std::map<std::string, Sprite>>();

    auto templates = std::make_shared<GameplayTemplates>();
    // Kept weak so that the registered functions do not extend the configuration's life; once it
    // is gone, lookups that need it end in an empty sprite.
    std::weak_ptr<GameConfig> weakConfig = config;
    templates->pictureSprite = [library, weakConfig](const Picture& picture) -> Sprite {
        if (const Sprite* sprite = library->FindSprite(picture)) return *sprite;
        // Must come before the fallback below, which would draw the whole theme in force, while an
        // icon may belong to another theme.
        if (picture.kind == PictureKind::ThemeIcon) return ThemeIcon(*library, weakConfig, picture);
        // A theme not drawn yet (a theme change): draw the theme in force and look again.
        auto current = weakConfig.lock();
        if (current && current->themeConfig) library->Get(*current->themeConfig);
        const Sprite* sprite = library->FindSprite(picture);
        // Still not found after drawing: the caller gets an empty sprite, not an error.
        return sprite ? *sprite : Sprite{};
    };
    templates->labelSprite = [labels](const LabelPicture& label) -> Sprite {
        // `try_emplace` inserts an empty sprite for a new key and reports it in `added`, so a
        // label is drawn on its first request and later requests return the stored sprite.
        auto [it, added] = labels->try_emplace(LabelKey(label));
        if (added)
            it->second = ComboLabelArt::Draw(label, COMBO_LABEL_PIXELS, LABEL_PIXELS_PER_UNIT);
        return it->second;
    };
    templates->effectTemplate = [](const EffectTemplate& effect) {
        // The effect is captured by reference, so the `EffectTemplate` passed in must outlive the
        // returned template and not be a temporary.
        return Template{effect.name,
                        [&effect](SceneObject& root) { BuildMergeEffect(root, effect); }};
    };
    Pool::Set(templates);
    return library;
}

}  // namespace vyr
