#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationPresets.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr::testing_anim {

constexpr float FRAME = 1.0f / 60.0f;

/// A two-part figure ("body" and "body/arm") with a one-shot "Drop" (0.5 s, body squashes to
/// 1.4 x 0.6 and ends there), a looping "Idle" (1 s, body bobs and fires "step" at 0.5 s)
/// a "Wave" that turns the arm and pulses the body, a "Fade" of the body's alpha; a skin "red"
/// that recolours the body and swaps its sprite for `RedSprite()`.
inline const Sprite& RedSprite() {
    static const Sprite sprite = Sprite::FromTexture(Texture::Solid(Color{1, 0, 0, 1}, 2, 2));
    return sprite;
}

inline std::shared_ptr<const SkeletonData> FigureData() {
    AnimationDef drop{
        "Drop",
        0.5f,
        {{"body", AnimProperty::Scale, {{0.0f, Vec2{1.0f, 1.0f}}, {0.5f, Vec2{1.4f, 0.6f}}}}},
        {}};
    AnimationDef idle =
        AnimationPresets::Make("Idle", 1.0f, {AnimationPresets::Bob("body", 1.0f, 0.2f)});
    idle.events.push_back({0.5f, "step", 1.0f, "mid"});
    AnimationDef wave = AnimationPresets::Make("Wave", 1.0f,
                                               {AnimationPresets::Swing("body/arm", 1.0f, 30.0f),
                                                AnimationPresets::Pulse("body", 1.0f, 2.0f)});
    AnimationDef fade =
        AnimationPresets::Make("Fade", 1.0f, {AnimationPresets::Fade("body", 1.0f, 1.0f, 0.0f)});
    SkinDef red{"red", {{"body", Color{1.0f, 0.0f, 0.0f, 1.0f}, RedSprite()}}};
    return SkeletonData::Create("figure", {drop, idle, wave, fade}, {red});
}

/// A scene holding the figure; frames run the scene's update with a fixed 1/60 s frame and
/// flush destruction, like the frame loop does.
class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = scene.CreateObject("Figure");
        root->transform.SetLocalPosition({3.0f, 4.0f, 0.0f});
        body = scene.CreateObject("body", root);
        body->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
        arm = scene.CreateObject("arm", body);
        bodySprite = body->AddComponent<SpriteRenderer>();
        bodySprite->sprite = Sprite::FromTexture(Texture::Solid(Color::White(), 2, 2));
        bodySprite->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
        anim = root->AddComponent<SkeletonAnimation>(FigureData());
        anim->State().AddListener({
            [this](TrackEntry& e) { events.push_back("start:" + e.AnimationName()); },
            [this](TrackEntry& e) { events.push_back("complete:" + e.AnimationName()); },
            [this](TrackEntry& e) { events.push_back("end:" + e.AnimationName()); },
            [this](TrackEntry& e, const AnimEventDef& ev) {
                events.push_back("event:" + e.AnimationName() + ":" + ev.name);
            },
        });
    }

    void RunFrames(int count, float frame = FRAME) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(frame);
            scene.RunPendingStarts();
            scene.RunUpdate();
            scene.RunLateUpdate();
            scene.FlushDestroyed();
        }
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }

    test::FreshEngine engine;
    test::LogCapture capture;
    Scene scene;
    SceneObject* root = nullptr;
    SceneObject* body = nullptr;
    SceneObject* arm = nullptr;
    SpriteRenderer* bodySprite = nullptr;
    SkeletonAnimation* anim = nullptr;
    std::vector<std::string> events;
};

}  // namespace vyr::testing_anim
