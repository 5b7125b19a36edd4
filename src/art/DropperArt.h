#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// One drawn part of the dropper figure: a child object named `name` under the object at
/// `parent` ("" for the figure's root), placed at `localPosition` (world units) and drawn
/// `sortingOffset` above the figure's sorting order.
struct DropperPart {
    std::string name;
    std::string parent;
    Sprite sprite;
    Vec2 localPosition{};
    int sortingOffset = 0;
};

/// The dropper: a little cloud with a face and two mitts that floats above the held fruit,
/// drawn in separate parts so its animations can move them. "Idle" loops a gentle bob, sway
/// and blink; "Drop" (0.5 s) squashes the cloud and flings the mitts open as the fruit is let
/// go. The figure's root sits on the drop point; the parts float above it, clear of the
/// largest fruit that can be held.
class DropperArt {
public:
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* DROP = "Drop";
    /// The figure's height above the drop point, world units (the cloud's centre).
    static constexpr float CLOUD_HEIGHT = 1.75f;

    /// Draws the parts at `pixelsPerUnit` and makes the animation data.
    static DropperArt Build(float pixelsPerUnit = 100.0f);

    const std::vector<DropperPart>& Parts() const { return m_Parts; }
    /// The figure's animations "Idle" and "Drop", shared by every figure made from this art.
    const std::shared_ptr<const SkeletonData>& Skeleton() const { return m_Skeleton; }

private:
    std::vector<DropperPart> m_Parts;
    std::shared_ptr<const SkeletonData> m_Skeleton;
};

}  // namespace vyr
