#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationDef.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// How a skin dresses one part: a colour that replaces the part's setup colour and a sprite
/// that replaces its setup sprite (each only when given). Both act on the part's sprite
/// renderer; a part without one keeps the colour in its skeleton only.
struct SkinPartDef {
    std::string part;
    std::optional<Color> color;
    std::optional<Sprite> sprite;
};

/// A named look of a figure (colours and sprites over its parts). Parts the skin does not name
/// keep their setup look.
struct SkinDef {
    std::string name;
    std::vector<SkinPartDef> parts;
};

/// The named animations and skins of one kind of figure, what a skeletal-animation file would
/// hold. Built once in code and shared read-only (`std::shared_ptr<const SkeletonData>`) by
/// every figure of that kind. Animations are kept behind shared pointers so that a playing
/// entry stays valid even if the data is replaced under it.
class SkeletonData {
public:
    explicit SkeletonData(std::string name = "skeleton") : m_Name(std::move(name)) {}

    /// Builds the data from definitions; invalid definitions are logged and left out.
    static std::shared_ptr<SkeletonData> Create(std::string name, std::vector<AnimationDef> anims,
                                                std::vector<SkinDef> skins = {});

    const std::string& Name() const { return m_Name; }

    /// Adds (or, with a warning, replaces) an animation. Keys and events are sorted by time; a
    /// zero duration becomes the time of the last key or event. An empty name, a negative or
    /// non-finite duration, a track without a part or keys, or a non-finite key is refused with
    /// an error log naming the animation, and false is returned.
    bool AddAnimation(AnimationDef def);
    /// Adds (or replaces) a skin; an empty name is refused with an error log.
    bool AddSkin(SkinDef skin);

    /// The animation of that name, or null.
    std::shared_ptr<const AnimationDef> FindAnimation(std::string_view name) const;
    /// The skin of that name, or null.
    const SkinDef* FindSkin(std::string_view name) const;
    /// Animation names in the order they were added.
    std::vector<std::string> AnimationNames() const;
    /// Every part named by an animation or a skin, in first-seen order: the parts a figure binds.
    const std::vector<std::string>& PartNames() const { return m_PartNames; }

private:
    bool Validate(const AnimationDef& def) const;
    void NotePart(const std::string& part);

    std::string m_Name;
    std::vector<std::shared_ptr<const AnimationDef>> m_Animations;
    std::vector<SkinDef> m_Skins;
    std::vector<std::string> m_PartNames;
};

}  // namespace vyr
