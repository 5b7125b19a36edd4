#pragma once

#include <vector>

namespace vyr {

class Component;
class SceneObject;
struct ConsentPanelTexts;

/// The consent gate of the game scene under `root`: its own canvas above everything (a dim
/// layer, the spinner, the panel with "BtnConsentPrivacy", "BtnConsentAccept" and
/// "BtnConsentDecline") and the `ConsentController` that runs it. Build before the bus wakes.
/// `paused` are held off while the gate is up (and wake after the bus's controllers).
void BuildConsentGate(SceneObject& root, const ConsentPanelTexts& texts,
                      const std::vector<Component*>& paused);

}  // namespace vyr
