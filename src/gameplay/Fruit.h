#pragma once

#include <string>

#include "config/ComboConfig.h"
#include "config/Picture.h"
#include "config/ThemeConfig.h"
#include "config/TypeFruit.h"
#include "framework/_BaseBehaviour.h"
#include "gameplay/EmotionFruit.h"
#include "platform/core/Vec3.h"
#include "platform/tween/Sequence.h"

namespace vyr {

class CircleCollider;
class Collider;
class GamePlayGroup;
class RigidBody;
class SpriteRenderer;
class TextRenderer;

/// The component on every fruit: its type, body, face, self-rotation, ice overlay and danger
/// timer, and the merge decision for every touch between two fruits (the merge itself, score
/// and combo are in FruitMerge.cpp). The root object carries the tag "Fruit", this component,
/// the body and the circle collider; `objFace` is the visual part below it.
///
/// A fruit is removed from the board by switching its object off (and taking it out of
/// `GamePlayGroup::allFruit`). Pooled fruits wait switched off for their next use; a fruit made
/// by a merge is never reused, so once it is switched off itself it is destroyed at the end of
/// the frame (nothing may keep a pointer to it past its removal).
///
/// Everything runs on the main thread: the update, the physics reports (after each step) and the
/// tween callbacks. The play field is reached through the registry (`GamePlay()`).
class Fruit : public _BaseBehaviour {
public:
    // --- fields, as the scene data and the rules name them --------------------------------
    TypeFruit typeFruit = TypeFruit::T0;

private:
    // Read by every contact stay, so kept in one place with the fields below.
    /// Dropped by the player and not yet touched anything: the first touch saves the board.
    bool m_AwaitingFirstTouch = false;
    mutable WeakRef<GamePlayGroup> m_Field;

public:
    /// Its world radius is the fruit's radius in every size computation.
    CircleCollider* collider2D = nullptr;
    RigidBody* rgb2D = nullptr;
    /// Shows the face picture; it and the collider carry the fruit's physics layer.
    SpriteRenderer* bodyFruit = nullptr;
    /// Debug label with the type number; always hidden.
    TextRenderer* textTest = nullptr;
    /// The visual part: scaled by the spawn pop and turned by the self-rotation.
    SceneObject* objFace = nullptr;
    /// Touched a wall or a fruit since it became active.
    bool wasCol = false;
    /// Being consumed by a merge: takes part in no further merge.
    bool wasMerge = false;
    /// Frozen: takes part in no merge until thawed (beside the other merge inputs, which every
    /// contact stay reads).
    bool isFreeze = false;
    /// The spawn pop has finished: the player may drop it.
    bool canDrop = false;
    /// The one-time contact face has been shown.
    bool wasContact = false;
    EmotionFruit emotionFruit = EmotionFruit::IDLE;
    /// The four face pictures of this type in the current theme.
    Picture happyEmotion, sadEmotion, emoEmotion, freezeEmotion;
    /// False freezes the face picture (set by the lose popup, kept across reuse).
    bool canChangeEmote = true;
    /// Face timer, seconds of game time, counts down.
    float timeChangeEContact = 0.0f;
    /// Self-rotation speed, degrees per second, and direction (+1 or -1).
    float selftRotateAngle = 0.0f;
    int rotateSide = 1;
    /// The ice overlay; its alpha is 1 - `FreezeFadeAmount()`.
    SpriteRenderer* freezeEffect = nullptr;
    /// Radius factor of the thaw area around a merge.
    float sizeDefrost = 1.2f;
    /// The danger-line grace timer has been started.
    bool inCheckDead = false;
    /// Danger-line grace timer, seconds of game time, counts down every frame.
    float timeToDead = 0.0f;
    /// The running ice fade.
    Sequence freezeSequence;

    // --- life ------------------------------------------------------------------------------
    /// Prepares a created or reused fruit: new empty `freezeSequence`, pictures of the current
    /// theme, face `IDLE`, physics on when `moving`, the debug label.
    void SetupFruit(bool moving);
    /// Loads the four face pictures of `typeFruit` from the current theme and shows the face.
    void SetupSpriteFruit();
    /// The body's material: the current theme's material of `typeFruit`.
    void SetPhysicBodyMaterial();
    void EnablePhysic();
    void DisablePhysic();
    /// The spawn pop of the fruit in hand (0 to 1.2 in 0.3 s, to 1.0 in 0.1 s), then `canDrop`.
    void AnimationSpawn();
    /// Releases the held fruit into the container (layer "FruitObj", physics on, under
    /// `boxFruit`, appended to `allFruit`, no longer the current fruit).
    void DropFruit();
    /// Clears the per-life state (pool reuse); `canChangeEmote` is kept.
    void ResetFruit();
    /// The label shows the type number and is hidden.
    void UpdateTextTest();
    /// The fruit's layer: the picture object's, the ice overlay's and the collider's.
    void SetFruitLayer(int layer);
    /// World radius (the collider's), world units.
    float Radius() const;
    /// World position of the root, world units.
    Vec3 Position() const;

    // --- faces and ice ---------------------------------------------------------------------
    /// Shows the picture of `emotionFruit` (the frozen one while frozen); nothing while
    /// `canChangeEmote` is false.
    void ChangeEmotion();
    /// The contact face for 3 s, once per life unless forced.
    void ChangeEmotionToContact(bool forceChange);
    void FreezeFruit();
    void DeFrostFruit();
    /// Shows the ice of a fruit restored frozen.
    void CheckSetFreezeFruit();
    void ChangeEmotionFruitFreeze();
    /// Thaws every fruit within `sizeDefrost` radii of this one.
    void CheckDeFrostAnotherFruit();
    /// The picture the face shows now (empty before the first `SetupSpriteFruit`).
    const Picture& ShownPicture() const { return m_ShownPicture; }
    /// The ice overlay's fade, 0 (ice fully shown) to 1 (gone).
    float FreezeFadeAmount() const { return m_FreezeFade; }

    // --- contacts and the danger line --------------------------------------------------------
    /// Lets `collider` (the fruit's own) skip the stays that would change nothing here.
    void GateStaysOf(Collider& collider);
    /// The danger test for one trigger report.
    void CheckDead(SceneObject& other);

    // --- merges (FruitMerge.cpp) -------------------------------------------------------------
    /// Replaces this fruit and `other` by one of the next type (or clears the small fruits
    /// for two `T11`), with score, combo, hammers and effects. Called from a contact report.
    void MergeFruit(Fruit& other);
    /// Turns this fruit into one of the next type (the Upgrade helper): no score, no combo.
    void SpawnNewUpgradedFruit();
    /// The merge effect of the next type at `position`, scaled to half the fruit's radius.
    void SpawnMergeEffect(Vec3 position);
    /// Pushes every body within `areaEffect` world units away from this fruit with a force of
    /// (its position - this position) * `force` over the next physics step.
    void AddExplosionForceArea(float areaEffect, float force);
    /// Counts the combo of the current drop and awards its bonus.
    void CheckCombo();
    /// Adds to the game's score and to the player's total score.
    void FruitAddScore(int value);
    /// 1, 2 or 3 hammers for a new fruit of type 9, 10 or 11.
    void CheckAddRewardHammer(TypeFruit fruitType);
    /// The floating combo label of a row (nothing for `multiply` <= 1).
    void SpawnComboText(const ComboConfigData& dataCombo);

    // --- pool bookkeeping --------------------------------------------------------------------
    /// Marks a fruit made by the object pool: it waits switched off for reuse instead of being
    /// destroyed.
    void MarkPooled() { m_Pooled = true; }
    bool IsPooled() const { return m_Pooled; }
    /// The name the fruit was made with (its template's), without spawn suffixes.
    const std::string& BaseName() const { return m_BaseName; }

    // --- engine hooks ------------------------------------------------------------------------
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnContactEnter(const ContactInfo& info) override { OnContact(info, true); }
    void OnContactStay(const ContactInfo& info) override { OnContact(info, false); }
    void OnTriggerEnter(const ContactInfo& info) override;
    void OnTriggerStay(const ContactInfo& info) override;

private:
    void FirstActivation();
    void OnContact(const ContactInfo& info, bool enter);
    /// The stay gate of its collider: false when a stay with `other` would change nothing.
    static bool StayMayMatter(const void* fruit, const Collider& other);
    void CollisionBaseStep(GamePlayGroup& field);
    bool BaseStepWouldChange(const GamePlayGroup& field) const;
    bool WouldMerge(const Fruit& other) const;
    void UpdateFace();
    bool HasLeftTheWorld() const;
    void ShowPicture(const Picture& picture);
    void SetFreezeFade(float fade);
    Fruit* CreateNextFruit(TypeFruit type, Vec3 position);
    GamePlayGroup* Field() const;

    Picture m_ShownPicture;
    float m_FreezeFade = 1.0f;
    bool m_Pooled = false;
    std::string m_BaseName;
};

}  // namespace vyr
