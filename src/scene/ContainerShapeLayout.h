#pragma once

#include <vector>

#include "config/VariousShapeConfig.h"
#include "platform/scene/Template.h"

namespace vyr {

struct ContainerArt;

/// The containers as an editor would author them: one template per shape kind, each a
/// `VariousShape` with the floor gates (hinged at the walls), the walls, the top danger box,
/// the "DeadLine" trigger with its indicator, the dashed warning line with its glow, and the
/// kind's inner obstacles from the configuration, all drawn in the wood of the plain
/// container. Built at the world origin; world units.
class ContainerShapeLayout {
public:
    /// One template per entry of `config`, in its order (kind order once loaded).
    static std::vector<Template> Templates(const VariousShapeConfig& config,
                                           const ContainerArt& art);
    static Template ShapeTemplate(const VariousShapeData& shape, const ContainerArt& art);
};

}  // namespace vyr
