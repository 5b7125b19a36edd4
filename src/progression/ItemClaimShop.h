#pragma once

#include <functional>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"

namespace vyr {

class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;

/// The reveal of an item just bought in the gold shop, over the whole shop: a locked card
/// rises, turns over and shows the item, then its claim button ("BtnShopClaim") and the
/// sparkle appear. Claiming runs the callback and closes the reveal. Main thread only.
class ItemClaimShop : public Component {
public:
    Button* m_BtnClaim = nullptr;
    Image* m_ImgIcon = nullptr;
    Label* m_TxtName = nullptr;
    RectTransform* m_RectItem = nullptr;
    SceneObject* m_EffectObj = nullptr;
    SceneObject* m_EffectObj2 = nullptr;
    SceneObject* m_LockObj = nullptr;
    SceneObject* m_ItemObj = nullptr;
    /// The whole reveal, shown while it plays.
    SceneObject* m_AllItem = nullptr;
    /// Seconds of each step (game time).
    float m_TimeEffect = 0.3f;
    std::function<void()> m_Callback;
    Label* category = nullptr;
    /// The picture box's size, taken from the icon when created; every picture fits in it.
    Vec2 sizeDefaultIcon{};

    void Awake() override;
    /// Binds the claim button: `callback` runs after a claim.
    void OnInit(std::function<void()> callback);
    /// Plays the reveal of item `itemIndex` of kind `typeItem`: `sprIcon` and `name`, `type`
    /// as its category, rising to `posY`.
    void ShowEffect(const Sprite& sprIcon, const std::string& name, const std::string& type,
                    float posY, int typeItem, int itemIndex, bool isActiveEffect = true);
    /// Stops the reveal and puts everything back at rest (hidden).
    void OnResetAll();
    bool IsShowing() const;
    bool IsClaimable() const;

private:
    Routine Reveal(float posY, bool isActiveEffect);
    void OnClaim();

    RoutineId m_Reveal = 0;
};

}  // namespace vyr
