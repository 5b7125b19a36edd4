#pragma once

namespace vyr {

class BoxCollider;
class SceneObject;

/// The parts of an installed container that the play field measures with: floor (its left
/// bottom gate), walls, top danger box and dashed guide line. Non-owning; the container owns
/// them. Any may be null (a container without that part).
struct ContainerParts {
    BoxCollider* bottomBox = nullptr;
    BoxCollider* leftBox = nullptr;
    BoxCollider* rightBox = nullptr;
    BoxCollider* topDeadBox = nullptr;
    SceneObject* dashLine = nullptr;
};

}  // namespace vyr
