/*
 * Feeds one finger's events to the shared input and mirrors the finger's state, so a caller can
 * ask where it is and whether it is down. Targets given as world points or buttons are first
 * turned into screen points by the static helpers.
 */
#include "sim/TouchPlayer.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

void TouchPlayer::Press(Vec2 screen) {
    Input::FeedPointerDown(FINGER, screen, true);
    m_Down = true;
    m_Position = screen;
}

void TouchPlayer::Move(Vec2 screen) {
    Input::FeedPointerMove(FINGER, screen, true);
    m_Position = screen;
}

void TouchPlayer::Release(Vec2 screen) {
    Input::FeedPointerUp(FINGER, screen, true);
    // The last position stays readable after the finger has lifted.
    m_Down = false;
    m_Position = screen;
}

Vec2 TouchPlayer::ScreenOf(Vec2 world) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 TouchPlayer::ScreenOf(const Button& button) {
    const RectTransform* rect = button.Owner().GetComponent<RectTransform>();
    // A button without a layout rectangle yields a default point.
    if (!rect) return {};
    const Rect area = rect->ScreenRect();
    return area.Center();
}

}  // namespace vyr
