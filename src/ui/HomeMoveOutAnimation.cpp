/*
 * Moves a rect between its recorded default position and a point off to one side. Destinations are
 * worked out from defaultPos, not from where the rect is now, so repeated flights do not drift.
 * Fly and Place share m_Flight and kill it first, so an old flight cannot pull the rect away from
 * its new goal.
 */
#include "ui/HomeMoveOutAnimation.h"

#include "platform/ui/RectTransform.h"
#include "ui/TweenControl.h"

namespace vyr {

namespace {

Vec3 DirectionOf(HomeElementMoveDir dir) {
    switch (dir) {
        case HomeElementMoveDir::UP:
            return {0.0f, 1.0f, 0.0f};
        case HomeElementMoveDir::RIGHT:
            return {1.0f, 0.0f, 0.0f};
        case HomeElementMoveDir::LEFT:
            return {-1.0f, 0.0f, 0.0f};
        case HomeElementMoveDir::DOWN:
            return {0.0f, -1.0f, 0.0f};
    }
    return {};
}

// Separates out values for which DirectionOf gives a zero vector, which would leave the
// destination at the default.
bool IsKnown(HomeElementMoveDir dir) {
    return dir == HomeElementMoveDir::UP || dir == HomeElementMoveDir::RIGHT ||
           dir == HomeElementMoveDir::LEFT || dir == HomeElementMoveDir::DOWN;
}

}  // namespace

HomeMoveOutAnimation::HomeMoveOutAnimation(RectTransform* target, HomeElementMoveDir dir)
    : target(target), dir(dir), defaultPos{} {
    if (target) defaultPos = {target->anchoredPosition.x, target->anchoredPosition.y, 0.0f};
}

// From a default of (20, 50), LEFT gives (-980, 50) and an unknown direction (20, 550).
Vec3 HomeMoveOutAnimation::GetDestinationPos() const {
    if (!IsKnown(dir)) return defaultPos + Vec3{0.0f, FALLBACK_DISTANCE, 0.0f};
    return defaultPos + DirectionOf(dir) * DISTANCE;
}

void HomeMoveOutAnimation::MoveOut() {
    Fly(GetDestinationPos(), {});
}

void HomeMoveOutAnimation::MoveBack(std::function<void()> onComplete) {
    Fly(defaultPos, std::move(onComplete));
}

void HomeMoveOutAnimation::SetPosOut() {
    Place(GetDestinationPos());
}

void HomeMoveOutAnimation::SetPosDefault() {
    Place(defaultPos);
}

void HomeMoveOutAnimation::SetOutMoveBack() {
    SetPosOut();
    MoveBack();
}

void HomeMoveOutAnimation::Place(Vec3 at) {
    m_Flight.Kill();
    if (RectTransform* rect = target.Get()) rect->anchoredPosition = {at.x, at.y};
}

void HomeMoveOutAnimation::Fly(Vec3 to, std::function<void()> onComplete) {
    m_Flight.Kill();
    RectTransform* rect = target.Get();
    TweenControl* tweens = rect ? TweenControl::GetInstance() : nullptr;
    // With no tween control the rect jumps to its goal; here the completion runs before Fly
    // returns, even when the rect is gone.
    if (!tweens) {
        if (rect) rect->anchoredPosition = {to.x, to.y};
        if (onComplete) onComplete();
        return;
    }
    m_Flight = tweens->MoveRect(*rect, to, TWEEN_TIME, std::move(onComplete), EaseType::InQuad);
}

}  // namespace vyr
