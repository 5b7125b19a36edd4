#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class AdPresenter;
class SceneObject;

/// The overlay canvas of the simulated ads, drawn above the UI canvas (and the toasts): a
/// full-screen panel with the ad's kind, its network, a countdown and a close button, and a
/// white banner strip along the bottom; both start hidden. Put it at the scene's root level
/// (its canvas must be a root canvas). The panel takes every touch while it shows.
Template AdOverlayTemplate();
AdPresenter* BuildAdOverlay(SceneObject& root);

/// The toast canvas: a `ToastGroup` with the notice toast ("The ads is not ready"), above the
/// UI canvas and below the ads; it never takes a touch. Root level too.
Template ToastCanvasTemplate();

}  // namespace vyr
