#pragma once

#include <string>

namespace vyr {

/// How finely the drawn art is rasterised and where hand-made bitmaps may replace it.
struct ArtSettings {
    /// Texture pixels per world unit of a fruit's radius; the screen of a tall phone shows about
    /// 90 per unit, so 100 stays sharp there.
    float pixelsPerUnit = 100.0f;
    /// Bounds of a fruit body's radius in texture pixels, whatever its world size.
    int minBodyRadiusPx = 28;
    int maxBodyRadiusPx = 240;
    /// Width and height of a fruit icon (evolution strip, next-fruit preview), pixels.
    int iconSize = 128;
    /// Width and height of a theme's icon (the collection's cards, the shop), pixels.
    int themeIconWidth = 300;
    int themeIconHeight = 184;
    /// A folder of bitmaps named after picture ids ("theme1/T3/face.png"); a bitmap found there
    /// is used instead of the drawing. Empty: always draw.
    std::string bitmapDirectory;
};

}  // namespace vyr
