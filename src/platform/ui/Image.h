#pragma once

#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace vyr {

/// Whether an image draws whole or only the part its fill amount asks for.
enum class ImageType { Simple, Filled };
/// How a filled image grows from 0 to 1.
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// `Image::fillOrigin` values per method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

/// A vertex of a UI mesh before it is placed: a point of the layout space (canvas units, y
/// up) and where it falls in the drawn rectangle (0..1, y up).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

/// Draws a sprite (or, without one, a plain rectangle of its colour) over its rectangle.
/// Filled images show `fillAmount` of it: a horizontal or vertical strip from the origin side,
/// or a radial sweep about the centre starting at the origin edge's middle. Radial sweeps
/// reach a corner at every eighth, as on a clock face drawn on the rectangle.
class Image : public Graphic {
public:
    /// Canvas units that one sprite pixel takes at 100 pixels per unit (native size).
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// `OriginHorizontal`, `OriginVertical` or `Origin360` as an int, by `fillMethod`.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// 0..1; values outside are clamped, non-finite read as 0.
    float fillAmount = 1.0f;
    /// Keeps the sprite's aspect: the picture fits inside the rectangle, centred.
    bool preserveAspect = false;

    float ClampedFillAmount() const;
    /// Sizes the rect transform to the sprite's pixels (scaled by its pixels per unit against
    /// the reference 100) and un-stretches its anchors. Without a rect transform or a valid
    /// sprite nothing changes.
    void SetNativeSize();

    /// The part of `rect` the picture covers (all of it unless `preserveAspect`).
    Rect DrawnRect(const Rect& rect) const;
    /// The triangles that show the image over `rect` (layout space). Nothing for a fill of 0.
    void BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices,
                   std::vector<int>& indices) const;

    void Draw(Renderer& renderer, const UiGeometry& geometry, float groupAlpha) const override;

private:
    void AddRadial360(const Rect& rect, float amount, std::vector<UiVertex>& vertices,
                      std::vector<int>& indices) const;
};

}  // namespace vyr
