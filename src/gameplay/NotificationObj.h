#pragma once

#include <cstdint>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/physics/PhysicsLayers.h"

namespace vyr {

class Fruit;

/// The danger-zone indicator near the top of the container: every frame it looks for a landed
/// fruit (`wasCol`) overlapping its box and shows the play field's dashed guide line exactly
/// then. The box is centred on the object's position; its full width and height are the
/// object's x and y scale (world units). Scene data: the object's place and scale, and the
/// layers looked at. Main thread only.
class NotificationObj : public _BaseBehaviour {
public:
    /// Layers whose colliders count (scene setting); all layers by default.
    LayerMask m_LayerMask = ALL_LAYERS;
    /// Set at the component's start.
    bool m_Started = false;

    /// Whether a landed fruit overlaps the box now (as the physics world saw it last).
    bool CheckLandedFruitInZone() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The fruits whose colliders overlap the box, in the colliders' order (null: not a fruit).
    std::vector<const Fruit*> FruitsInZone() const;
    /// FruitsInZone, asked again only when an answer may differ: the box's object counts as a
    /// pose watcher, so the query stamp covers its moves as well as the world's.
    const std::vector<const Fruit*>& FruitsInZoneNow();

    std::vector<const Fruit*> m_ZoneFruits;
    std::uint64_t m_ZoneStamp = 0;
    LayerMask m_ZoneMask = 0;
    bool m_ZoneKnown = false;
};

}  // namespace vyr
