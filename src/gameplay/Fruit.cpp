#include "gameplay/Fruit.h"

#include <algorithm>
#include <string>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/Game.h"
#include "gameplay/FruitBody.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "platform/core/EngineState.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace vyr {

namespace {

// A fruit that leaves the play area this far is lost for good.
constexpr float OUT_OF_WORLD = 100.0f;
// Seconds of the contact face, and of the idle face between two random faces.
constexpr float CONTACT_FACE_SECONDS = 3.0f;
constexpr float IDLE_FACE_SECONDS = 10.0f;

// The option is read once per frame for all fruits rather than once per fruit.
struct RotateOption {
    int64_t frame = -1;
    bool rotate = true;
};

RotateOption& ReadRotate() {
    static RotateOption option;
    return option;
}

// The frame count starts again after a reset; the next game reads its own option.
const EngineState::Facility kRotate{[] { ReadRotate() = RotateOption{}; }};

bool RotateSelfThisFrame() {
    RotateOption& option = ReadRotate();
    if (Time::FrameCount() != option.frame) {
        option.frame = Time::FrameCount();
        option.rotate = Pool::Get<Game>()->fruitRotateSelf;
    }
    return option.rotate;
}

const ThemeConfig* CurrentTheme() {
    const GameConfig* config = Pool::Get<GameConfig>();
    return config ? config->themeConfig.get() : nullptr;
}

}  // namespace

GamePlayGroup* Fruit::Field() const {
    if (GamePlayGroup* field = m_Field.Get()) return field;
    if (!Pool::Has<GamePlayGroup>()) return nullptr;
    m_Field = Pool::Get<GamePlayGroup>();
    return m_Field.Get();
}

void Fruit::Awake() {
    m_BaseName = Owner().Name();
    FirstActivation();
}

void Fruit::FirstActivation() {
    UpdateTextTest();
    selftRotateAngle = static_cast<float>(Random::Range(0, 50)) * 0.1f;
    rotateSide = Random::Value() > 0.5f ? 1 : -1;
    if (freezeEffect) freezeEffect->Owner().SetActive(isFreeze);
}

void Fruit::UpdateTextTest() {
    if (!textTest) return;
    std::string name = TypeFruitName(typeFruit);
    if (!name.empty() && name.front() == 'T') name.erase(0, 1);
    textTest->text = name;
    textTest->Owner().SetActive(false);
}

void Fruit::SetupFruit(bool moving) {
    // A fresh handle: an ice fade still running from an earlier life ends on its own.
    freezeSequence = Sequence();
    SetupSpriteFruit();
    emotionFruit = EmotionFruit::IDLE;
    ChangeEmotion();
    if (moving) {
        EnablePhysic();
    } else {
        DisablePhysic();
    }
    UpdateTextTest();
}

void Fruit::SetupSpriteFruit() {
    const ThemeConfig* theme = CurrentTheme();
    const ThemeData* entry = theme ? ThemeEntry(*theme, typeFruit) : nullptr;
    if (entry) {
        happyEmotion = entry->spriteFruit;
        sadEmotion = entry->spriteFruitSad;
        emoEmotion = entry->spriteFruitEmo;
        freezeEmotion = entry->spriteFruitFreeze;
        if (freezeEffect)
            freezeEffect->sprite = GameplayTemplates::Current().SpriteOf(entry->spriteFruitIce);
    } else {
        happyEmotion = sadEmotion = emoEmotion = freezeEmotion = Picture{};
    }
    ChangeEmotion();
}

void Fruit::SetPhysicBodyMaterial() {
    const ThemeConfig* theme = CurrentTheme();
    if (!theme || !rgb2D) return;
    rgb2D->SetSharedMaterial(FruitBody::SharedMaterial(FruitBody::MaterialOf(*theme, typeFruit)));
}

void Fruit::EnablePhysic() {
    if (rgb2D) rgb2D->SetSimulated(true);
}

void Fruit::DisablePhysic() {
    if (rgb2D) rgb2D->SetSimulated(false);
}

void Fruit::AnimationSpawn() {
    if (!objFace) {
        canDrop = true;
        return;
    }
    objFace->transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    WeakRef<Fruit> self(this);
    Sequence pop = Sequence::Create({.target = objFace});
    pop.Append(Tween::Scale(objFace->transform, 1.2f, 0.3f, {.ease = EaseType::InSine}));
    pop.Append(Tween::Scale(objFace->transform, 1.0f, 0.1f,
                            {.ease = EaseType::InSine, .onComplete = [self] {
                                 if (Fruit* fruit = self.Get()) fruit->canDrop = true;
                             }}));
}

void Fruit::DropFruit() {
    GamePlayGroup* field = Field();
    SetFruitLayer(GameplayLayer(GameplayNames::LAYER_FRUIT_OBJ));
    EnablePhysic();
    if (!field) return;
    if (SceneObject* box = field->boxFruit.Get()) Owner().SetParent(box, true);
    if (std::find(field->allFruit.begin(), field->allFruit.end(), this) == field->allFruit.end()) {
        field->allFruit.push_back(this);
    }
    field->currentFruit.Reset();
    m_AwaitingFirstTouch = true;
}

void Fruit::ResetFruit() {
    if (objFace) {
        TweenManager::KillByTarget(objFace);
        // A pop cut short by the kill would leave the face shrunk on the next life.
        objFace->transform.SetLocalScale(Vec3::One());
    }
    if (GamePlayGroup* field = Field()) std::erase(field->allFruit, this);
    isFreeze = inCheckDead = wasCol = wasMerge = canDrop = wasContact = false;
    m_AwaitingFirstTouch = false;
    timeToDead = 0.0f;
    timeChangeEContact = 0.0f;
    FirstActivation();
}

void Fruit::SetFruitLayer(int layer) {
    if (bodyFruit) bodyFruit->Owner().SetLayer(layer);
    // The ice is seen wherever the fruit is (the fruit-pick camera sees one layer only).
    if (freezeEffect) freezeEffect->Owner().SetLayer(layer);
    if (collider2D) collider2D->Owner().SetLayer(layer);
}

float Fruit::Radius() const {
    return collider2D ? collider2D->WorldRadius() : 0.0f;
}

Vec3 Fruit::Position() const {
    return Owner().transform.Position();
}

void Fruit::Update() {
    UpdateFace();
    const float deltaTime = Time::DeltaTime();
    if (!isFreeze) timeChangeEContact -= deltaTime;
    if (objFace && wasCol && RotateSelfThisFrame()) {
        // The face turns, not the body: a circle's turn changes nothing physical, and moving the
        // body every frame would keep it from ever falling asleep.
        objFace->transform.Rotate({0.0f, 0.0f, deltaTime * selftRotateAngle * rotateSide});
    }
    if (HasLeftTheWorld()) {
        if (GamePlayGroup* field = Field()) std::erase(field->allFruit, this);
        Owner().SetActive(false);
        return;
    }
    timeToDead -= deltaTime;
}

bool Fruit::HasLeftTheWorld() const {
    // A sleeping body has not moved since it was last awake (and checked): the world position
    // of a resting pile need not be worked out every frame.
    if (rgb2D && rgb2D->Simulated() && rgb2D->IsSleeping()) return false;
    // A moving body is read where the physics put it; its object's world matrix is worked
    // out only if game code has moved it since.
    Vec2 synced;
    const float height = rgb2D && rgb2D->Simulated() && rgb2D->SyncedPosition(synced)
                             ? synced.y
                             : Owner().transform.Position().y;
    return height < -OUT_OF_WORLD || height > OUT_OF_WORLD;
}

void Fruit::UpdateFace() {
    if (timeChangeEContact < 0.0f && emotionFruit != EmotionFruit::IDLE && !isFreeze) {
        emotionFruit = EmotionFruit::IDLE;
        ChangeEmotion();
    }
    if (timeChangeEContact < -IDLE_FACE_SECONDS && !isFreeze) {
        timeChangeEContact = static_cast<float>(Random::Range(2, 5));
        const int r = Random::Range(0, 3);
        emotionFruit = r == 2   ? EmotionFruit::EMO
                       : r == 1 ? EmotionFruit::CONTACT
                                : EmotionFruit::IDLE;
        ChangeEmotion();
    }
}

void Fruit::OnDisable() {
    // A fruit made by a merge is never reused: once switched off itself (not merely hidden with
    // its parent) it would only pile up, so it goes at the end of the frame.
    if (!m_Pooled && !Owner().ActiveSelf() && !Owner().IsDestroyPending()) {
        GetScene().Destroy(&Owner());
    }
}

void Fruit::ChangeEmotion() {
    if (!canChangeEmote) return;
    if (isFreeze) {
        emotionFruit = EmotionFruit::FREEZE;
        ShowPicture(freezeEmotion);
        return;
    }
    switch (emotionFruit) {
        case EmotionFruit::IDLE:
            ShowPicture(happyEmotion);
            break;
        case EmotionFruit::CONTACT:
            ShowPicture(sadEmotion);
            break;
        case EmotionFruit::EMO:
            ShowPicture(emoEmotion);
            break;
        case EmotionFruit::FREEZE:
            ShowPicture(freezeEmotion);
            break;
    }
}

void Fruit::ShowPicture(const Picture& picture) {
    // Faces change every few seconds per fruit: skip the look-up when nothing would change.
    if (m_ShownPicture == picture && bodyFruit && bodyFruit->sprite.IsValid()) return;
    m_ShownPicture = picture;
    if (bodyFruit) bodyFruit->sprite = GameplayTemplates::Current().SpriteOf(picture);
}

void Fruit::ChangeEmotionToContact(bool forceChange) {
    if (!forceChange && wasContact) return;
    if (!isFreeze) {
        emotionFruit = EmotionFruit::CONTACT;
        timeChangeEContact = CONTACT_FACE_SECONDS;
        ChangeEmotion();
    }
    wasContact = true;
}

}  // namespace vyr
