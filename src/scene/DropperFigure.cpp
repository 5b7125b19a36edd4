/*
 * Works in two passes: a scene object with a sprite for each part of the art, then the skeleton
 * animation on `root` once those objects exist.
 */
#include "scene/DropperFigure.h"

#include "art/DropperArt.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace vyr {

SkeletonAnimation* BuildDropperFigure(const DropperArt& art, Scene& scene, SceneObject& root,
                                      int sortingOrder) {
    for (const DropperPart& part : art.Parts()) {
        SceneObject* parent = &root;
        if (!part.parent.empty()) {
            // Only direct children of `root` are searched, so a named parent must come earlier in
            // the parts list; a name not found leaves the part on `root`.
            for (SceneObject* child : root.Children()) {
                if (child->Name() == part.parent) parent = child;
            }
        }
        SceneObject* object = scene.CreateObject(part.name, parent);
        object->transform.SetLocalPosition({part.localPosition.x, part.localPosition.y, 0.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = part.sprite;
        renderer->sortingOrder = sortingOrder + part.sortingOffset;
    }
    auto* figure = root.AddComponent<SkeletonAnimation>(art.Skeleton());
    figure->SetAnimation(0, DropperArt::IDLE, true);
    // A step of zero seconds applies the start of the animation at once.
    figure->UpdateAndApply(0.0f);
    return figure;
}

}  // namespace vyr
