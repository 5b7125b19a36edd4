/*
 * Fills a pool with switched-off fruits and hands them out again and again. Awake, Start and
 * Update each try the fill until a theme exists, and m_Initialised ends the attempts.
 * GetFruitFromPool reuses a listed fruit or has CreateFruit add one to the same list. A fruit
 * becomes free again simply by having its object switched off.
 */
#include "gameplay/ObjectPooling.h"

#include "config/GameConfig.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void ObjectPooling::LocateGroup() {
    Pool::Set<ObjectPooling>(this);
}

void ObjectPooling::Awake() {
    if (!Pool::Has<ObjectPooling>() || !Pool::Get<ObjectPooling>()) LocateGroup();
    // The fruits go under the play field's container, which may wake after the pool; then the
    // pool is filled at its start instead.
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    if (field && field->boxFruit) InitFruitPool();
}

void ObjectPooling::Start() {
    if (!m_Initialised) InitFruitPool();
}

void ObjectPooling::Update() {
    if (!m_Initialised) InitFruitPool();
}

void ObjectPooling::InitFruitPool() {
    if (!Config()->themeConfig) return;
    // The callers check this flag, not this method, so a direct second call adds another full set:
    // 11 types at 10 each, up to 110 fruits.
    m_Initialised = true;
    for (int type = static_cast<int>(FIRST_CHAIN_FRUIT); type <= static_cast<int>(LAST_CHAIN_FRUIT);
         ++type) {
        for (int i = 0; i < FRUITS_PER_TYPE; ++i) CreateFruit(static_cast<TypeFruit>(type));
    }
}

Fruit* ObjectPooling::CreateFruit(TypeFruit type) {
    const GameConfig* config = Config();
    if (!config->themeConfig) {
        Log::Error("ObjectPooling: no theme is in force; no fruit can be made");
        return nullptr;
    }
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    SceneObject* parent = field ? field->boxFruit.Get() : nullptr;
    Fruit* fruit = GameplayTemplates::Current().InstantiateFruit(GetScene(), *config->themeConfig,
                                                                 type, parent);
    if (!fruit) return nullptr;
    fruit->MarkPooled();
    // Switched off before it is listed, because an inactive object is what marks a fruit as free.
    fruit->Owner().SetActive(false);
    listPoolFruit.emplace_back(fruit);
    return fruit;
}

Fruit* ObjectPooling::GetFruitFromPool(TypeFruit type) {
    Fruit* found = nullptr;
    for (const WeakRef<Fruit>& entry : listPoolFruit) {
        Fruit* fruit = entry.Get();
        // An object awaiting destruction can still be found and inactive, so it is ruled out
        // explicitly.
        if (fruit && fruit->typeFruit == type && !fruit->Owner().ActiveSelf() &&
            !fruit->Owner().IsDestroyPending()) {
            found = fruit;
            break;
        }
    }
    if (!found) found = CreateFruit(type);
    if (!found) return nullptr;
    // New and reused fruits both pass through here, activated first and then reset, so callers get
    // the same state either way.
    found->Owner().SetActive(true);
    found->ResetFruit();
    return found;
}

}  // namespace vyr
