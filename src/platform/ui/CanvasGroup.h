#pragma once

#include "platform/scene/Component.h"

namespace vyr {

class SceneObject;

/// A group's switch that buttons below inherit: every change counts in `CanvasGroup::Version`.
class GroupSwitch {
public:
    GroupSwitch(bool on) : m_On(on) {}  // NOLINT: stands for a plain bool field
    GroupSwitch& operator=(bool on);
    operator bool() const { return m_On; }  // NOLINT

private:
    bool m_On;
};

/// Fades and gates a UI subtree. `alpha` multiplies down the tree into every graphic below;
/// at an effective alpha of 0 the subtree is neither drawn nor hit, so input passes to what
/// lies below it. With `interactable` off nothing in the subtree reacts to the pointer, but
/// its graphics still take the pointer, so nothing below (nor the world) gets it. With
/// `blocksRaycasts` off the subtree's graphics are not hit at all. A group with
/// `ignoreParentGroups` starts afresh and ignores the groups above it. A disabled group has
/// no effect.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;  ///< 0..1; values outside are clamped, non-finite read as 0
    GroupSwitch interactable = true;
    bool blocksRaycasts = true;
    GroupSwitch ignoreParentGroups = false;

    /// The alpha clamped to 0..1.
    float ClampedAlpha() const;

    /// Values seen by one object through its own group and those of its parents.
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);

    /// An alpha below this counts as 0 (not drawn, not hit).
    static constexpr float INVISIBLE_ALPHA = 1e-4f;

    /// Changes whenever a group's `interactable` or `ignoreParentGroups` does; with
    /// `SceneObject::StructureVersion` (groups added, removed, switched) it tells when what
    /// `EffectiveInteractable` answers may have changed. Never goes back to a value it had.
    static uint64_t Version() { return s_Version; }

private:
    friend class GroupSwitch;
    static inline uint64_t s_Version = 0;
};

}  // namespace vyr
