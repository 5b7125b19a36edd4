#pragma once

#include <functional>
#include <string>

#include "ui/ScreenUI.h"

namespace vyr {

class SceneObject;

/// A page of the bottom navigation (home, collection): its panel slides sideways. A page
/// stays shown while it slides out and counts as hidden only once the slide has ended.
/// Showing a page through `Show()` brings the top currency bar and the bottom bar with it.
/// Its tween id is the run-time type name followed by the instance id of its object.
class PopupNavigateUI : public ScreenUI {
public:
    /// Seconds of every slide (game time).
    static constexpr float TWEEN_TIME = 0.3f;

    /// The sliding page; its anchored position is what moves.
    SceneObject* mainPanel = nullptr;

    /// Slide the panel to the middle; then onComplete.
    void MoveMiddleShow(std::function<void()> onComplete = {});
    /// Slide the panel out to the left (right); then the screen hides and onComplete runs.
    void MoveLeftHide(std::function<void()> onComplete = {});
    void MoveRightHide(std::function<void()> onComplete = {});
    /// Put the panel at the left (right) point at once.
    void SetPosLeft();
    void SetPosRight();

    std::string TweenId() const;

protected:
    bool ShowsHomeBars() const override { return true; }
    /// `screen` is a navigation page other than this one.
    bool IsOtherPage(const ScreenUI* screen) const;
    /// The bars belong to the navigation pages: they go once no page is shown any more.
    void HideHomeBarsUnlessAPageIsShown();

private:
    void Slide(Vec3 to, bool hideAfter, std::function<void()> onComplete);
    void Place(Vec3 point);
};

}  // namespace vyr
