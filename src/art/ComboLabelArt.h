#pragma once

#include <vector>

#include "config/ComboConfig.h"
#include "config/LabelPicture.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// The pictures of the combo rows: the multiplier of the floating combo label (`imageX`, drawn
/// over the play field) and the banner of the in-game screen (`imageTextX`), as bold rounded
/// text in the label's fill colour brightening towards the top, with a thick outline and a soft
/// drop shadow.
struct ComboLabelArt {
    /// One row's pictures; invalid sprites for a row without text.
    struct Row {
        int multiply = 0;
        Sprite imageX;
        Sprite imageTextX;
    };
    std::vector<Row> rows;

    /// The floating label's text height in world units at scale 1.
    static constexpr float LABEL_WORLD_HEIGHT = 0.9f;

    /// Draws one label `heightPx` pixels tall (width follows the text); an empty text gives an
    /// empty texture. `pixelsPerUnit` sets its world size.
    static Sprite Draw(const LabelPicture& label, int heightPx, float pixelsPerUnit);
    /// Both pictures of every row of the configuration.
    static ComboLabelArt Build(const ComboConfig& config, int heightPx = 96);
    /// The row for a combo count, or null.
    const Row* Find(int multiply) const;
};

}  // namespace vyr
