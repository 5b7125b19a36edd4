/*
 * Builds a small physics scene in which balls fall into a container that is open at the top, under
 * a title, a ball counter and a button. `DemoScene::Build` creates the spark emitter and the
 * counter label before the `Dropper`, which is handed both. The dropper adds balls from a timed
 * routine and from the button, and both ways end in `DropOne`, which enforces the limit. Each ball
 * borrows the one shared emitter for its first contact. The ball, wall and button pictures are
 * drawn in code.
 */
#include "scene/DemoScene.h"

#include <array>
#include <memory>
#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

namespace {

constexpr float CONTAINER_WIDTH = 8.0f;
constexpr float CONTAINER_HEIGHT = 10.0f;
constexpr float WALL = 0.4f;
constexpr int PIXELS_PER_UNIT = 100;
constexpr int MAX_BALLS = 120;

const std::array<Color, 5> BALL_COLORS{{
    Color::Rgba8(0xF2, 0x5F, 0x5C),
    Color::Rgba8(0xFF, 0xE0, 0x66),
    Color::Rgba8(0x70, 0xC1, 0xB3),
    Color::Rgba8(0x5B, 0x8D, 0xEF),
    Color::Rgba8(0xB3, 0x88, 0xEB),
}};

std::shared_ptr<Texture> DrawBall(Color color) {
    CairoCanvas canvas(128, 128);
    // The gradient's inner circle sits off the ball's centre, which puts the light spot to one
    // side and makes the disc look round.
    canvas.FillCircle({64, 64}, 60, Paint::Radial({48, 44}, 8, {64, 64}, 64,
                                                  {{0.0f, Color::Lerp(color, Color::White(), 0.5f)},
                                                   {1.0f, color}}));
    // Half of the 5 pixel stroke lies outside radius 60, so the ball reaches 62.5 of the 64 pixels
    // available and its outline is not cut off.
    canvas.StrokeCircle({64, 64}, 60, Paint::Solid(Color::Lerp(color, Color::Black(), 0.35f)), 5);
    return canvas.ToTexture();
}

std::shared_ptr<Texture> DrawPanel(Color color) {
    CairoCanvas canvas(64, 64);
    canvas.FillRoundedRect({2, 2, 60, 60}, 14, Paint::Solid(color));
    return canvas.ToTexture();
}

/// A ball that sparks once when it first lands.
class Ball : public Component {
public:
    ParticleSystem* sparks = nullptr;
    void OnContactEnter(const ContactInfo& contact) override {
        // The first contact counts whatever was hit, a wall or another ball. Without an emitter
        // the ball is not marked as landed.
        if (m_Landed || !sparks) return;
        m_Landed = true;
        // One emitter serves every ball, so it has to be moved to the contact point before it
        // emits.
        sparks->Owner().transform.SetPosition(Vec3(contact.point));
        sparks->Emit(12);
    }

private:
    bool m_Landed = false;
};

/// Drops balls from the top, a few per second, up to a limit; the button asks for a handful.
class Dropper : public Component {
public:
    ParticleSystem* sparks = nullptr;
    Label* counter = nullptr;

    void Start() override { StartRoutine(DropSteadily()); }
    void DropSome(int count) {
        for (int i = 0; i < count; ++i) DropOne();
    }

private:
    Routine DropSteadily() {
        // The wait comes first, so the first ball appears after 0.6 s. The loop keeps running once
        // the limit is reached, when `DropOne` simply returns; without button presses that takes
        // 120 * 0.6 = 72 s.
        for (;;) {
            co_await WaitSeconds{0.6f};
            DropOne();
        }
    }

    void DropOne() {
        // `m_Count` only ever rises, so this limits the balls created in total, and a press near
        // the limit adds fewer than asked: at 118, two of five.
        if (m_Count >= MAX_BALLS) return;
        ++m_Count;
        float radius = Random::Range(0.3f, 0.7f);
        // Relies on the integer range leaving out its upper end, since index 5 would lie past the
        // last colour.
        Color color = BALL_COLORS[static_cast<std::size_t>(Random::Range(0, int(BALL_COLORS.size())))];
        SceneObject* ball = GetScene().CreateObject("ball " + std::to_string(m_Count));
        // The height is 5 + 1.5 = 6.5, above the wall tops at 5. The largest ball reaches at most
        // 2.5 + 0.7 = 3.2 sideways, clear of the walls' inner faces at 3.8.
        ball->transform.SetPosition({Random::Range(-2.5f, 2.5f), CONTAINER_HEIGHT * 0.5f + 1.5f, 0});
        // Picture and collider are both one unit across before scaling, so the scale is the
        // diameter: radius 0.3 gives scale 0.6 and a collider radius of 0.5 * 0.6 = 0.3.
        ball->transform.SetLocalScale({radius * 2, radius * 2, 1});
        auto* look = ball->AddComponent<SpriteRenderer>();
        look->sprite = Sprite::FromTexture(TextureFor(color), 128);
        look->sortingOrder = 1;
        // Mass grows with the area: radius 0.5 weighs 1, radius 0.7 weighs 1.96.
        ball->AddComponent<RigidBody>()->SetMass(radius * radius * 4);
        auto* body = ball->AddComponent<CircleCollider>(0.5f);
        body->SetSharedMaterial(m_Bouncy);
        ball->AddComponent<Ball>()->sparks = sparks;
        if (counter) counter->text = "<b>" + std::to_string(m_Count) + "</b> balls";
    }

    // Each palette colour is drawn once, on first use, and then shared by its balls; a colour
    // outside the palette is drawn anew at each call.
    std::shared_ptr<Texture> TextureFor(Color color) {
        for (std::size_t i = 0; i < BALL_COLORS.size(); ++i) {
            if (BALL_COLORS[i] == color) {
                if (!m_Textures[i]) m_Textures[i] = DrawBall(color);
                return m_Textures[i];
            }
        }
        return DrawBall(color);
    }

    int m_Count = 0;
    std::array<std::shared_ptr<Texture>, 5> m_Textures{};
    std::shared_ptr<PhysicsMaterial> m_Bouncy = std::make_shared<PhysicsMaterial>("Bouncy", 0.4f, 0.35f);
};

void AddWall(Scene& scene, const char* name, Vec2 center, Vec2 size, std::shared_ptr<Texture> look) {
    SceneObject* wall = scene.CreateObject(name);
    wall->transform.SetPosition(Vec3(center));
    wall->SetTag("Wall");
    wall->AddComponent<BoxCollider>(size);
    auto* sprite = wall->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromTexture(look, 64);
    // The 64 pixel picture at 64 pixels per unit is one unit wide, so the scale alone gives the
    // wall its size. A collider left at 8.4 would become 8.4 * 8.4 = 70.56 wide on the floor.
    wall->transform.SetLocalScale({size.x, size.y, 1});
    // The collider is sized in local units, which the scale multiplies: keep it at unit size.
    wall->GetComponent<BoxCollider>()->SetSize({1, 1});
}

SceneObject* MakeUiNode(Scene& scene, const char* name, SceneObject* parent, Vec2 anchor, Vec2 position,
                        Vec2 size) {
    SceneObject* node = scene.CreateObject(name, parent);
    auto* rect = node->AddComponent<RectTransform>();
    // With both anchors on one point the node does not stretch with its parent, and `sizeDelta` is
    // its full size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return node;
}

}  // namespace

void DemoScene::Build(Scene& scene) {
    SceneObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height: 5 + 2.5 = 7.5, which leaves 2.5 units above and below the container
    // and keeps newly dropped balls in view.
    camera->SetOrthographicSize(CONTAINER_HEIGHT * 0.5f + 2.5f);
    camera->backgroundColor = CLEAR_COLOR;

    auto wallLook = DrawPanel(Color::Rgba8(0x3A, 0x41, 0x5A));
    const float halfW = CONTAINER_WIDTH * 0.5f, halfH = CONTAINER_HEIGHT * 0.5f;
    // The side walls are centred at 4 and 0.4 thick, so they reach 4.2; the extra `WALL` makes the
    // floor 8.4 wide and its ends flush with them.
    AddWall(scene, "Floor", {0, -halfH}, {CONTAINER_WIDTH + WALL, WALL}, wallLook);
    AddWall(scene, "Left Wall", {-halfW, 0}, {WALL, CONTAINER_HEIGHT}, wallLook);
    AddWall(scene, "Right Wall", {halfW, 0}, {WALL, CONTAINER_HEIGHT}, wallLook);

    SceneObject* sparksObject = scene.CreateObject("Sparks");
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    // With no automatic start and a rate of 0, particles come only from the explicit `Emit` of a
    // landing ball.
    sparks->settings.playOnAwake = false;
    sparks->settings.rateOverTime = 0;
    sparks->settings.spread = 160;
    sparks->settings.startSpeed = {1.5f, 3.5f};
    sparks->settings.startLifetime = {0.3f, 0.6f};
    sparks->settings.startSize = {0.08f, 0.16f};
    sparks->settings.gravity = {0, -6};
    sparks->settings.startColor = Color::Rgba8(0xFF, 0xF3, 0xB0);
    sparks->sortingOrder = 5;

    SceneObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>()->anchorMax = {1, 1};

    SceneObject* title = MakeUiNode(scene, "Title", canvasObject, {0.5f, 1}, {0, -110}, {900, 120});
    auto* titleLabel = title->AddComponent<Label>();
    titleLabel->text = "<b>Vyr</b> engine demo";
    titleLabel->fontSize = 72;
    // Endless yoyo: 0.8 s up to 1.08 times the size, then 0.8 s back.
    Tween::Scale(title->transform, Vec3{1.08f, 1.08f, 1}, 0.8f,
                 {.ease = EaseType::InOutSine, .loops = -1, .loopType = LoopType::Yoyo});

    SceneObject* count = MakeUiNode(scene, "Counter", canvasObject, {0.5f, 1}, {0, -210}, {600, 70});
    auto* countLabel = count->AddComponent<Label>();
    countLabel->fontSize = 44;
    countLabel->color = Color::Rgba8(0xC8, 0xD0, 0xE8);

    SceneObject* button = MakeUiNode(scene, "DropMore", canvasObject, {0.5f, 0}, {0, 150}, {420, 130});
    auto* buttonImage = button->AddComponent<Image>();
    buttonImage->sprite = Sprite::FromTexture(DrawPanel(Color::Rgba8(0xF2, 0x8C, 0x28)));
    SceneObject* buttonText = MakeUiNode(scene, "Text", button, {0.5f, 0.5f}, {0, 0}, {420, 130});
    auto* buttonLabel = buttonText->AddComponent<Label>();
    buttonLabel->text = "<b>Drop more</b>";
    buttonLabel->fontSize = 52;

    SceneObject* dropperObject = scene.CreateObject("Dropper");
    auto* dropper = dropperObject->AddComponent<Dropper>();
    dropper->sparks = sparks;
    dropper->counter = countLabel;
    // The listener keeps a plain pointer, so the dropper must live as long as the button can be
    // clicked.
    button->AddComponent<Button>()->onClick.AddListener([dropper] { dropper->DropSome(5); });
}

}  // namespace vyr
