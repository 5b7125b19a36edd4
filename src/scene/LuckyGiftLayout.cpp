#include "scene/LuckyGiftLayout.h"

#include "gameplay/GameplayNames.h"
#include "gameplay/rapid_boost/LuckyGiftController.h"
#include "gameplay/rapid_boost/LuckyGiftMoving.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scene/PlayFieldLayout.h"
#include "scene/ui/BoosterSprites.h"

namespace vyr {

namespace {

// Above the fruits and their effects, under the combo banner.
constexpr int GIFT_ORDER = 150;
constexpr float BUBBLE_RADIUS = 1.0f;
// Off the right edge of a portrait screen, over the top of the container: its bob (one unit
// up and down) keeps it between the HUD strip and the pile.
constexpr float SPAWN_X = 8.0f;
constexpr float SPAWN_ABOVE_LINE = 0.8f;
// The carried fruit's width, picture pixels (1.2 world units at the fruits' 100 per unit).
constexpr float FRUIT_PIXELS = 120.0f;

void BuildGift(SceneObject& root) {
    Scene& scene = root.GetScene();
    root.SetLayer(PhysicsLayers::NameToLayer(GameplayNames::LAYER_LUCKY_GIFT));
    auto* collider = root.AddComponent<CircleCollider>(BUBBLE_RADIUS);
    collider->SetIsTrigger(true);
    SceneObject* fruit = scene.CreateObject("MainFruit", &root);
    auto* fruitRenderer = fruit->AddComponent<SpriteRenderer>();
    fruitRenderer->sortingOrder = GIFT_ORDER;
    SceneObject* bubble = scene.CreateObject("Bubble", &root);
    auto* bubbleRenderer = bubble->AddComponent<SpriteRenderer>();
    bubbleRenderer->sprite = BoosterSprites::Get().giftBubble;
    bubbleRenderer->sortingOrder = GIFT_ORDER + 1;
    auto* gift = root.AddComponent<LuckyGiftMoving>();
    gift->mainFruit = fruitRenderer;
    gift->sizeFruit = FRUIT_PIXELS;
}

}  // namespace

void BuildLuckyGift(LuckyGiftController& controller, SceneObject& parent) {
    SceneObject* spawn = parent.GetScene().CreateObject("LuckyGiftSpawn", &parent);
    spawn->transform.SetPosition({SPAWN_X, PlayFieldLayout::LineHeight() + SPAWN_ABOVE_LINE, 0.0f});
    controller.luckyGiftSpawnObj = spawn;
    controller.luckyGiftObj = Template{"LuckyGift", BuildGift};
}

}  // namespace vyr
