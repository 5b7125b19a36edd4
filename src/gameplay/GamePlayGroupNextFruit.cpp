#include <algorithm>

#include "config/GameConfig.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

constexpr int TOP_SCAN_RAYS = 30;
constexpr TypeFruit LARGEST_COPIED = TypeFruit::T5;

Vec3 BoxCentre(const BoxCollider& box) {
    return box.Owner().transform.TransformPoint(Vec3{box.Offset(), 0.0f});
}

// The chance that the next fruit copies one lying on top grows as the pile rises.
float CopyChance(float fill) {
    if (fill < 0.75f) return 0.25f;
    if (fill < 0.9f) return 0.35f;
    return 0.6f;
}

}  // namespace

TypeFruit GamePlayGroup::GetNextTFAdjustment() {
    const float fill = GetPercentageHeightAllGame();
    const std::vector<TypeFruit> top = GetAllObjectOnTop();
    // The index is drawn only when there is something to pick from.
    const int index = top.empty() ? 0 : Random::Range(0, static_cast<int>(top.size()));
    if (fill < 0.5f || top.empty() || !(Random::Value() < CopyChance(fill))) {
        return GetNextTypeFruitLevelSurvival();
    }
    return std::min(top[index], LARGEST_COPIED);
}

TypeFruit GamePlayGroup::GetNextTypeFruitLevelSurvival() {
    if (allFruit.empty()) {
        timesRandomFruit = 2;
        return TypeFruit::T1;
    }
    switch (timesRandomFruit) {
        case 1:
            timesRandomFruit = 2;
            return TypeFruit::T1;
        case 2:
            timesRandomFruit = 3;
            return TypeFruit::T2;
        case 3:
            timesRandomFruit = 4;
            return TypeFruit::T3;
        default:
            return Config()->levelConfig.rateFruitSpawnSurvival.GetFruitSpawnThisLevel(
                GetIgnoreDupicate3Dupicate());
    }
}

TypeFruit GamePlayGroup::GetIgnoreDupicate3Dupicate() const {
    const std::size_t n = listFruitWasSpawn.size();
    if (n <= 2) return TypeFruit::T0;
    const TypeFruit last = listFruitWasSpawn[n - 1];
    if (listFruitWasSpawn[n - 2] == last && listFruitWasSpawn[n - 3] == last) return last;
    return TypeFruit::T0;
}

float GamePlayGroup::GetPercentageHeightAllGame() const {
    const BoxCollider* bottom = bottomBox.Get();
    const BoxCollider* top = topDeadBox.Get();
    if (!bottom || !top) return 0.0f;
    const float floor = BoxCentre(*bottom).y + bottom->WorldSize().y * 0.5f;
    const float line = BoxCentre(*top).y - top->WorldSize().y * 0.5f;
    if (line <= floor) return 0.0f;
    float height = floor;
    for (const Fruit* fruit : allFruit) {
        // Only the pile: the next fruit is chosen right after a drop, and the fruit just dropped,
        // still up at the drop point, would read as a container filled to the top.
        if (!fruit->wasCol) continue;
        height = std::max(height, fruit->Position().y + fruit->Radius());
    }
    return (height - floor) / (line - floor);
}

std::vector<TypeFruit> GamePlayGroup::GetAllObjectOnTop() {
    listResutFruit.clear();
    std::vector<TypeFruit> types;
    const BoxCollider* left = leftBox.Get();
    const BoxCollider* right = rightBox.Get();
    if (!left || !right) return types;
    const Vec3 leftCentre = BoxCentre(*left);
    const float rightX = BoxCentre(*right).x;
    const LayerMask mask = PhysicsLayers::MaskOf(GameplayLayer(GameplayNames::LAYER_FRUIT_OBJ));
    for (int i = 0; i < TOP_SCAN_RAYS; ++i) {
        const float x = leftCentre.x + (rightX - leftCentre.x) * static_cast<float>(i) /
                                           static_cast<float>(TOP_SCAN_RAYS);
        for (const RaycastHit& hit : Physics::RayCast(GetScene(), {x, leftCentre.y}, {0.0f, -1.0f},
                                                      Physics::MAX_RAY_DISTANCE, mask)) {
            Fruit* fruit = hit.object ? hit.object->GetComponent<Fruit>() : nullptr;
            // A fruit still falling after its drop lies on no pile; the ray looks past it.
            if (!fruit || !fruit->wasCol) continue;
            if (std::find(listResutFruit.begin(), listResutFruit.end(), hit.object) ==
                listResutFruit.end()) {
                listResutFruit.push_back(hit.object);
                types.push_back(fruit->typeFruit);
            }
            break;
        }
    }
    return types;
}

}  // namespace vyr
