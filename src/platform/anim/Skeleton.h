#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationDef.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"

namespace vyr {

class SceneObject;

/// The posable side of a figure: the parts (descendant scene objects) that its data names, their
/// setup pose (how they rested when bound), the current skin, and a working pose that animations
/// write into before it is committed to the parts' transforms and to the colours (and skin
/// sprites) of their `SpriteRenderer`s. Holds parts
/// through weak references, so a destroyed part is skipped. Main thread only.
class Skeleton {
public:
    /// Binds the parts under `root` named by `data` and takes their current look as the setup
    /// pose. A part that is not found logs a warning and is skipped. Null data unbinds.
    void Bind(SceneObject& root, std::shared_ptr<const SkeletonData> data);
    void Unbind();
    bool IsBound() const { return m_Data != nullptr; }
    const std::shared_ptr<const SkeletonData>& Data() const { return m_Data; }

    /// Index of a bound part by the name its animations use, or -1.
    int FindPart(std::string_view name) const;
    std::size_t PartCount() const { return m_Parts.size(); }
    /// The part's object, or null when it was never found or has been destroyed.
    SceneObject* Part(std::size_t index) const;

    /// Takes the parts' current transforms and colours as the new setup pose.
    void CaptureSetupPose();

    /// Dresses the figure in a skin of its data; "" returns to the setup look. An unknown name
    /// logs a warning and keeps the current skin (returns false). Takes effect at the next
    /// commit of the pose.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return m_SkinName; }

    /// Working pose back to the setup pose (with the skin's colours).
    void ResetPose();
    /// Writes one property into the working pose; out-of-range parts and non-finite values
    /// are ignored.
    void SetProperty(int part, AnimProperty property, AnimValue value);
    /// Writes the working pose into the parts; values that did not change are not written.
    void CommitPose();
    /// ResetPose and CommitPose.
    void SetToSetupPose();

    /// The part's colour as last committed (white for an unknown part).
    Color PartColor(std::size_t index) const;

private:
    struct Look {
        Vec3 position{};
        Vec3 euler{};
        Vec3 scale{1.0f, 1.0f, 1.0f};
        Color color = Color::White();
    };
    struct BoundPart {
        std::string name;
        WeakRef<SceneObject> object;
        Look setup;
        Look pose;
        Color committedColor = Color::White();
        Sprite setupSprite;
        bool hasRenderer = false;
    };
    const SkinPartDef* SkinOf(const BoundPart& part) const;
    Color SetupColor(const BoundPart& part) const;
    void CommitSprite(BoundPart& part, SceneObject& object) const;

    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<BoundPart> m_Parts;
    std::string m_SkinName;
    bool m_SkinDirty = false;  ///< sprites are written at the next commit
};

}  // namespace vyr
