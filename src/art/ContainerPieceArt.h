#pragma once

#include <vector>

#include "art/ContainerArt.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// The picture of one inner obstacle of a container, in the wood of its walls: a closed outline
/// (a box or polygon) is filled with the walls' gradient and outlined; an open one (an edge
/// chain) is drawn as a rounded board `thickness` world units thick along the line. `centre`
/// is where the sprite's centred pivot goes, in the outline's units. Pure.
struct ContainerPieceArt {
    Sprite sprite;
    Vec2 centre{};

    static constexpr float EDGE_THICKNESS = 0.26f;

    static ContainerPieceArt Build(const std::vector<Vec2>& outline, bool closed,
                                   const ContainerStyle& style = {}, float pixelsPerUnit = 100.0f,
                                   float thickness = EDGE_THICKNESS);
};

}  // namespace vyr
