#pragma once

#include "framework/_BaseBehaviour.h"
#include "platform/physics/PhysicsLayers.h"

namespace vyr {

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
    void Update() override;
};

}  // namespace vyr
