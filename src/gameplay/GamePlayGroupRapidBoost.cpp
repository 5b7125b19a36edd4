#include <algorithm>
#include <vector>

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// The rain falls from a band just under the danger line: x in [-4, 4), y in [1.5, 2.5).
constexpr float RAIN_HEIGHT = 2.0f;
constexpr float RAIN_STEP = 0.1f;
// The share of the rain already due is looked up this far ahead, so the first fruits fall at
// once.
constexpr float RAIN_LEAD_SECONDS = 0.1f;

}  // namespace

void GamePlayGroup::SpawnRapidBoost() {
    if (rapidBoostRoutine != 0) StopRoutine(rapidBoostRoutine);
    rapidBoostRoutine = StartRoutine(RapidBoostRain());
}

Vec3 GamePlayGroup::RainPoint(TypeFruit type) const {
    Vec3 at{Random::Range(-40, 40) * RAIN_STEP, Random::Range(-5, 5) * RAIN_STEP + RAIN_HEIGHT,
            0.0f};
    // A fruit rained into a wall would be pushed out of the container: keep it inside.
    const BoxCollider* left = leftBox.Get();
    const BoxCollider* right = rightBox.Get();
    const ThemeConfig* theme = Config()->themeConfig.get();
    const ThemeData* entry = theme ? ThemeEntry(*theme, type) : nullptr;
    const float radius = entry ? entry->objTemplate.radius : 0.0f;
    if (left && right) {
        const float inner = left->Owner().transform.Position().x + left->WorldSize().x * 0.5f;
        const float outer = right->Owner().transform.Position().x - right->WorldSize().x * 0.5f;
        if (outer - inner > 2.0f * radius) at.x = std::clamp(at.x, inner + radius, outer - radius);
    }
    return at;
}

Routine GamePlayGroup::RapidBoostRain() {
    isPause = true;
    inRapidBoost = true;
    inBlockPopupLevelUp = true;
    const RapidBoostConfig& settings = Config()->rapidBoostConfig;
    const std::vector<TypeFruit> rain = settings.GetListFruitSpawnRapidBoost();
    const std::size_t n = rain.size();
    const float total = settings.timeEffect;
    DestroyCurrentFruit();
    if (IScreenInGame* screen = ScreenInGame()) screen->DisableAllHelper();
    BoardSave* board = Controllers::Get<BoardSave>();
    std::size_t placed = 0;
    auto placeUpTo = [&](std::size_t last) {
        for (; placed <= last && placed < n; ++placed) {
            if (board) board->SpawnFruitByTypePosition(rain[placed], RainPoint(rain[placed]), {});
        }
    };
    // A rain of no duration falls at once.
    for (float t = 0.0f; t < total; t += Time::DeltaTime()) {
        placeUpTo(std::size_t((t + RAIN_LEAD_SECONDS) / total * float(n)));
        co_await WaitFrame{};
    }
    placeUpTo(n);
    isPause = false;
    inRapidBoost = false;
    co_await WaitSeconds{settings.timeExtendBlockShowPopup};
    inBlockPopupLevelUp = false;
    needShowPopupLevelUp = false;
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    rapidBoostRoutine = 0;
}

}  // namespace vyr
