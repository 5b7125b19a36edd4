#pragma once

#include "config/ComboConfig.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

class SpriteRenderer;
class TextRenderer;

/// The floating combo label ("x2", "x3", ...) that a merge chain shows above the merged fruit:
/// a multiplier picture that rises and fades, then removes its object. Main thread only.
class ComboTextEffect : public _BaseBehaviour {
public:
    /// Seconds the label takes to fade once it has risen.
    static constexpr float FADE_SECONDS = 0.5f;

    TextRenderer* tmpCombo = nullptr;
    SpriteRenderer* TMPComboSpriteRenderer = nullptr;

    /// Sets the label up for a combo row: the multiplier picture, drawn above the fruits
    /// (sorting order `multiply` + 150).
    void UpdateText(const ComboConfigData& dataCombo);
    /// Fades the picture out over `FADE_SECONDS`, then destroys the label's object.
    void DoDisapper();

    /// Builds the plain label: this component, a sprite renderer and a hidden text.
    static void BuildPlain(SceneObject& root);
};

}  // namespace vyr
