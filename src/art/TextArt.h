#pragma once

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::hud {

/// One line of DejaVu text with a round outline `outlineWidth` pixels wide drawn under it,
/// the way titles of casual games read over any background. `baseline` is the text's
/// baseline point, anchored per `align`.
void DrawOutlinedText(CairoCanvas& canvas, std::string_view text, Vec2 baseline, float pixelSize,
                      const Paint& fill, Color outline, float outlineWidth,
                      CanvasTextAlign align = CanvasTextAlign::Center, bool bold = true);

/// The largest size up to `pixelSize` at which the text fits in `maxWidth` pixels.
float FitTextSize(const CairoCanvas& canvas, std::string_view text, float pixelSize, float maxWidth,
                  bool bold = true);

}  // namespace vyr::hud
