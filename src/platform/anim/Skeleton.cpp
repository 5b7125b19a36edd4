/*
 * Poses a figure by keeping its animated look apart from the scene objects: Bind finds the parts
 * and records how they rest, ResetPose and SetProperty change a pose in memory, and CommitPose
 * copies it to the objects. Values are worked out from the setup look rather than piled onto the
 * last pose. A skin replaces setup colours and sprites by different routes: sprites are written by
 * the first commit after SetSkin, while colours enter the pose through ResetPose or a colour
 * property, so a skin change needs ResetPose before CommitPose.
 */
#include "platform/anim/Skeleton.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void Skeleton::Bind(SceneObject& root, std::shared_ptr<const SkeletonData> data) {
    Unbind();
    if (!data) return;
    m_Data = std::move(data);
    for (const std::string& name : m_Data->PartNames()) {
        BoundPart part;
        part.name = name;
        part.object = root.FindChild(name);
        if (!part.object) {
            Log::Warning("Skeleton '" + m_Data->Name() + "': part '" + name +
                         "' not found under '" + root.Name() + "'");
        }
        // A part that was not found still gets an entry, so indexes follow the order of PartNames;
        // the loops elsewhere skip it by its null object.
        m_Parts.push_back(std::move(part));
    }
    CaptureSetupPose();
}

void Skeleton::Unbind() {
    m_Data.reset();
    m_Parts.clear();
    m_SkinName.clear();
    m_SkinDirty = false;
}

int Skeleton::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        if (m_Parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

SceneObject* Skeleton::Part(std::size_t index) const {
    // The unsigned index also covers a -1 from FindPart: converted, it becomes huge and yields
    // null.
    return index < m_Parts.size() ? m_Parts[index].object.Get() : nullptr;
}

void Skeleton::CaptureSetupPose() {
    for (BoundPart& part : m_Parts) {
        SceneObject* object = part.object.Get();
        if (!object) continue;
        part.setup.position = object->transform.LocalPosition();
        part.setup.euler = object->transform.LocalEulerAngles();
        part.setup.scale = object->transform.LocalScale();
        // Colour lives on the part's sprite renderer; a part without one keeps its colour
        // only here (still readable through PartColor).
        const auto* renderer = object->GetComponent<SpriteRenderer>();
        part.hasRenderer = renderer != nullptr;
        part.setup.color = renderer ? renderer->color : Color::White();
        if (renderer) part.setupSprite = renderer->sprite;
        // Pose and committed colour start equal to the setup, so a commit straight after capture
        // has nothing to write.
        part.pose = part.setup;
        part.committedColor = part.setup.color;
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    // The empty name skips the lookup, so going back to the setup look works even when unbound.
    if (!name.empty() && (!m_Data || !m_Data->FindSkin(name))) {
        Log::Warning("Skeleton '" + (m_Data ? m_Data->Name() : std::string("unbound")) +
                     "': skin '" + std::string(name) + "' not found");
        return false;
    }
    m_SkinName = std::string(name);
    m_SkinDirty = true;
    return true;
}

// Looks the skin up by name on each call instead of keeping a pointer, which could dangle once
// AddSkin grows the data's skin list.
const SkinPartDef* Skeleton::SkinOf(const BoundPart& part) const {
    if (m_SkinName.empty() || !m_Data) return nullptr;
    const SkinDef* skin = m_Data->FindSkin(m_SkinName);
    if (!skin) return nullptr;
    for (const SkinPartDef& dress : skin->parts) {
        if (dress.part == part.name) return &dress;
    }
    return nullptr;
}

Color Skeleton::SetupColor(const BoundPart& part) const {
    const SkinPartDef* dress = SkinOf(part);
    return dress && dress->color ? *dress->color : part.setup.color;
}

void Skeleton::CommitSprite(BoundPart& part, SceneObject& object) const {
    auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer) return;
    const SkinPartDef* dress = SkinOf(part);
    // The fallback also undresses: a part the new skin leaves out gets its setup sprite back
    // instead of keeping the previous skin's.
    renderer->sprite = dress && dress->sprite ? *dress->sprite : part.setupSprite;
}

void Skeleton::ResetPose() {
    for (BoundPart& part : m_Parts) {
        part.pose = part.setup;
        part.pose.color = SetupColor(part);
    }
}

// Values are relative to the setup look: position and rotation are added, scale and colour
// multiplied. With a setup turn of 30 degrees, writing 15 gives 45, and writing 15 again still
// gives 45.
void Skeleton::SetProperty(int index, AnimProperty property, AnimValue value) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Parts.size() || !value.IsFinite()) return;
    BoundPart& part = m_Parts[static_cast<std::size_t>(index)];
    switch (property) {
        case AnimProperty::Position:
            part.pose.position = part.setup.position + Vec3{value.x, value.y, 0.0f};
            break;
        case AnimProperty::Rotation:
            part.pose.euler = part.setup.euler + Vec3{0.0f, 0.0f, value.x};
            break;
        case AnimProperty::Scale:
            part.pose.scale = Vec3::Scale(part.setup.scale, {value.x, value.y, 1.0f});
            break;
        case AnimProperty::Color:
            part.pose.color = SetupColor(part) * value.AsColor();
            break;
    }
}

// Transforms are compared with the live object, so a part moved from outside is put back. Colour
// is compared with the last committed one, so a colour set directly on the renderer stays until
// the pose's colour changes.
void Skeleton::CommitPose() {
    const bool skinChanged = m_SkinDirty;
    m_SkinDirty = false;
    for (BoundPart& part : m_Parts) {
        SceneObject* object = part.object.Get();
        if (!object) continue;
        Transform& t = object->transform;
        if (!(t.LocalPosition() == part.pose.position)) t.SetLocalPosition(part.pose.position);
        if (!(t.LocalEulerAngles() == part.pose.euler)) t.SetLocalEulerAngles(part.pose.euler);
        if (!(t.LocalScale() == part.pose.scale)) t.SetLocalScale(part.pose.scale);
        if (skinChanged && part.hasRenderer) CommitSprite(part, *object);
        if (!(part.committedColor == part.pose.color)) {
            // Recorded even when there is no renderer, because PartColor reports it for such parts
            // too.
            part.committedColor = part.pose.color;
            if (auto* renderer = object->GetComponent<SpriteRenderer>()) {
                renderer->color = part.pose.color;
            }
        }
    }
}

void Skeleton::SetToSetupPose() {
    ResetPose();
    CommitPose();
}

Color Skeleton::PartColor(std::size_t index) const {
    return index < m_Parts.size() ? m_Parts[index].committedColor : Color::White();
}

}  // namespace vyr
