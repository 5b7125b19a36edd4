/*
 * Scales the turn by frame time, so speed is independent of frame rate: 90 degrees per second over
 * 0.5 s turns 45.
 */
#include "ui/AutoRotate.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void AutoRotate::Update() {
    const Vec3 turn = rotateVector * Time::DeltaTime();
    Transform& transform = Owner().transform;
    if (rotateSpace == 1) {
        transform.SetEulerAngles(transform.EulerAngles() + turn);
    } else {
        transform.Rotate(turn);
    }
}

}  // namespace vyr
