#pragma once

#include <vector>

namespace vyr {

class NavigateButton;
class RectTransform;
class SceneObject;
class ScreenUI;

/// What the bottom bar is made of: its rectangle (`UIGroup::bottomBar`) and its tabs in order
/// (`UIGroup::navigateButtons`).
struct BottomBarParts {
    RectTransform* bar = nullptr;
    std::vector<NavigateButton*> tabs;
};

/// The bottom navigation bar, built inactive (the navigation pages show it): a cream band
/// along the bottom edge with the tabs "Home" (the home page) and "Collection" (the theme
/// collection; shown disabled with a lock until `collection` is given).
BottomBarParts BuildBottomBar(SceneObject& root, ScreenUI* home, ScreenUI* collection = nullptr);

}  // namespace vyr
