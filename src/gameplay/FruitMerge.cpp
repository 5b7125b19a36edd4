/*
 * Turns merging fruits into the next type and pays out what the merge earns. OnContact marks the
 * starting fruit and calls MergeFruit, which retires the other one, makes the new fruit, pushes
 * the neighbours and counts combo, score and hammers; SpawnNewUpgradedFruit takes a single fruit
 * through a shorter path. Both remove the old fruits at the end, because position, radius and type
 * are read from them along the way.
 */
#include "gameplay/Fruit.h"

#include <vector>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameSound.h"
#include "gameplay/ComboTextEffect.h"
#include "gameplay/ConfigFallback.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/screens/IPopupNewFruitPop.h"
#include "gameplay/screens/IScreenInGame.h"
#include "persistence/PlayerSecret.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

constexpr int LAST_MADE_TYPE = 11;     // two T11 make no fruit
constexpr int TOP_MERGE_COMBO = 12;    // the banner row shown for the top merge
constexpr float MERGE_IMPULSE = 3.5f;  // upward kick of a new fruit
constexpr float PUSH_AREA_RADII = 3.0f;
constexpr float PUSH_FORCE_PER_RADIUS = 65.0f;
constexpr float LABEL_LIFT = 1.0f;  // the label starts this far above the fruit's top
constexpr float LABEL_RISE = 1.0f;
constexpr float LABEL_RISE_SECONDS = 0.8f;

// Adds one with no upper bound, so the callers compare the result with LAST_MADE_TYPE before
// making a fruit of it.
TypeFruit Next(TypeFruit type) {
    return static_cast<TypeFruit>(static_cast<int>(type) + 1);
}

}  // namespace

// Expects this fruit to be marked wasMerge with its physics off, as OnContact leaves it. The other
// fruit gets the same treatment here, so its own report of this touch starts no second merge.
void Fruit::MergeFruit(Fruit& other) {
    GamePlayGroup* field = Field();
    if (!field) return;
    if (!PlayerData()->wasShowTutorial) {
        EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_TUTORIAL_STEP_1);
    }
    const Vec3 midpoint = (Position() + other.Position()) * 0.5f;
    other.wasMerge = true;
    other.DisablePhysic();
    // The result follows this fruit's type alone, as the other may be a rainbow: a fruit of value
    // 4 touching a rainbow makes a 5.
    const TypeFruit merged = typeFruit;
    const TypeFruit made = Next(merged);
    PlaySound(SoundCue::Merge, static_cast<int>(made));
    IScreenInGame* screen = field->ScreenInGame();
    // Past the last type both fruits go without a successor: 11 + 1 = 12 brings the effect and a
    // fixed banner row, and the combo counters are not advanced.
    if (static_cast<int>(made) > LAST_MADE_TYPE) {
        SpawnMergeEffect(midpoint);
        field->OnClearHelperUse();
        if (Game()->isHaveVariousShape) {
            EventController::RaiseEvent(EventList::GamePlay::GAMEPLAY_CHANE_VARIOS_SHAPE);
        }
        const ComboConfigData* row =
            ConfigFallback::ComboRow(Config()->comboConfig, TOP_MERGE_COMBO, field);
        if (screen && row) screen->SetTextCombo(*row);
    } else {
        Fruit* fruit = CreateNextFruit(made, midpoint);
        SpawnMergeEffect(midpoint);
        if (fruit) {
            // The push is sized by the new fruit: radius 0.5 gives a reach of 1.5 units and a
            // force factor of 32.5.
            const float r = fruit->Radius();
            AddExplosionForceArea(PUSH_AREA_RADII * r, PUSH_FORCE_PER_RADIUS * r);
        }
        CheckCombo();
        if (fruit && fruit->rgb2D) fruit->rgb2D->AddImpulse({0.0f, MERGE_IMPULSE});
        if (Pool::Has<IPopupNewFruitPop>()) {
            if (IPopupNewFruitPop* popup = Pool::Get<IPopupNewFruitPop>())
                popup->CheckAnnounceFruit(made);
        }
    }
    CheckAddRewardHammer(made);
    const GameConfig* config = Config();
    FruitAddScore(config->themeConfig ? config->themeConfig->GetScoreTheme(merged) : 0);
    field->CheckMaxLevelFruit(static_cast<int>(made));
    // Comes after the combo bonus and the type's score are both added, so the screen is updated
    // from the full sum.
    if (screen) screen->UpdateScore();
    // Removal waits until the work that needs the two fruits is done; the last call below uses the
    // copied type.
    field->RemoveFruit(this);
    field->RemoveFruit(&other);
    field->CheckSetNextLevelDailyChallenge(merged);
}

// Upgrades one fruit where it lies: new fruit, push and hammer reward as in a merge, but no combo,
// score or new-fruit announcement.
void Fruit::SpawnNewUpgradedFruit() {
    GamePlayGroup* field = Field();
    if (!field) return;
    const TypeFruit made = Next(typeFruit);
    PlaySound(SoundCue::Merge, static_cast<int>(made));
    const Vec3 position = Position();
    CheckAddRewardHammer(made);
    if (static_cast<int>(made) > LAST_MADE_TYPE) {
        SpawnMergeEffect(position);
        field->OnClearHelperUse();
    } else {
        Fruit* fruit = CreateNextFruit(made, position);
        SpawnMergeEffect(position);
        if (fruit) {
            const float r = fruit->Radius();
            AddExplosionForceArea(PUSH_AREA_RADII * r, PUSH_FORCE_PER_RADIUS * r);
            if (fruit->rgb2D) fruit->rgb2D->AddImpulse({0.0f, MERGE_IMPULSE});
        }
    }
    field->RemoveFruit(this);
}

// Returns null when there is no field or theme, or when the template yields nothing; callers then
// skip the push and the kick but still remove the old fruit. Only a fruit that was made enters
// allFruit and numberMerger.
Fruit* Fruit::CreateNextFruit(TypeFruit type, Vec3 position) {
    GamePlayGroup* field = Field();
    const GameConfig* config = Config();
    if (!field || !config->themeConfig) {
        if (field)
            field->WarnOnce("theme:none", "Gameplay: no theme is in force; no fruit is made");
        return nullptr;
    }
    Fruit* fruit = GameplayTemplates::Current().InstantiateFruit(
        GetScene(), *config->themeConfig, type, field->boxFruit.Get(), position);
    if (!fruit) return nullptr;
    fruit->typeFruit = type;
    fruit->SetFruitLayer(GameplayLayer(GameplayNames::LAYER_FRUIT_OBJ));
    fruit->SetupFruit(true);
    fruit->ChangeEmotionToContact(true);
    fruit->Owner().SetName(Owner().Name());
    field->allFruit.push_back(fruit);
    field->numberMerger += 1;
    return fruit;
}

void Fruit::SpawnMergeEffect(Vec3 position) {
    // Effects are keyed by the type above this fruit's, even for the top merge, where no such
    // fruit is made.
    const int effectType = static_cast<int>(typeFruit) + 1;
    const EffectTemplate* effect =
        ConfigFallback::MergeEffect(Config()->effectMergeConfig, effectType, Field());
    if (!effect) return;
    GameplayTemplates::Current().InstantiateEffect(GetScene(), *effect, position, Radius() * 0.5f);
}

void Fruit::AddExplosionForceArea(float areaEffect, float force) {
    const Vec2 centre = Position().XY();
    for (Collider* collider : Physics::OverlapCircle(GetScene(), centre, areaEffect)) {
        RigidBody* body = collider->AttachedBody();
        if (!body) continue;
        // The offset is not normalised, so the force grows with distance: at factor 32.5 a body
        // 0.4 units off gets 13 and one 1.2 units off gets 39.
        const Vec2 offset = collider->Owner().transform.Position().XY() - centre;
        body->AddForce(offset * force);
    }
}

void Fruit::CheckCombo() {
    GamePlayGroup* field = Field();
    if (!field) return;
    field->comboCount += 1;
    field->totalComboCount += 1;
    if (field->comboCount >= 2) PlaySound(SoundCue::Combo, field->comboCount);
    const ComboConfigData* row =
        ConfigFallback::ComboRow(Config()->comboConfig, field->comboCount, field);
    if (row) FruitAddScore(row->bonusPoint);
    if (IScreenInGame* screen = field->ScreenInGame()) screen->SetTextCombo();
    if (row) SpawnComboText(*row);
}

void Fruit::FruitAddScore(int value) {
    if (GamePlayGroup* field = Field()) field->currentScore += value;
    PlayerData()->totalScore += value;
}

void Fruit::CheckAddRewardHammer(TypeFruit fruitType) {
    const int type = static_cast<int>(fruitType);
    // Types 9, 10 and 11 pay 1, 2 and 3 hammers; a top merge arrives here as 12 and pays none.
    if (type < 9 || type > LAST_MADE_TYPE) return;
    const int amount = type - 8;
    PlayerSecret* player = PlayerData();
    player->hammer += amount;
    // A won currency is written at the end of this frame, so a crash after it keeps it.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    GamePlayGroup* field = Field();
    IScreenInGame* screen = field ? field->ScreenInGame() : nullptr;
    if (screen) screen->SpawnClaimEffectFromWorldPos(Vec3{}, amount, player->hammer, 0.5f);
}

void Fruit::SpawnComboText(const ComboConfigData& dataCombo) {
    if (dataCombo.multiply <= 1) return;
    const float r = Radius();
    // Up and to the right of the fruit: radius 0.5 puts the label 0.5 across and 1.5 up, and the
    // tween then lifts it to 2.5.
    const Vec3 at = Position() + Vec3{r, r + LABEL_LIFT, r};
    SceneObject* label = GameplayTemplates::Current().InstantiateComboLabel(GetScene(), at);
    ComboTextEffect* effect = label ? label->GetComponent<ComboTextEffect>() : nullptr;
    if (!effect) return;
    effect->UpdateText(dataCombo);
    WeakRef<ComboTextEffect> ref(effect);
    Tween::Move(label->transform, at + Vec3{0.0f, LABEL_RISE, 0.0f}, LABEL_RISE_SECONDS,
                {.onComplete = [ref] {
                    if (ComboTextEffect* text = ref.Get()) text->DoDisapper();
                }});
}

}  // namespace vyr
