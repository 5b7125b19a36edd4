#pragma once

#include <memory>
#include <vector>

#include <cairo.h>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::album_art {

// The album's five chapter pictures, each cut into the pieces the player builds: the parts of
// one scene (a hill, a cottage, the sun...), so a partly built chapter reads as a partly built
// picture. A picture is PICTURE_SIZE pixels (y down); pieces are painted back to front in
// their order, each alone in its bounds.

inline constexpr Vec2 PICTURE_SIZE{1080.0f, 1360.0f};

struct PieceArt {
    const char* name;
    /// The part of the picture the piece covers, picture pixels.
    Rect bounds;
    /// Where its build button sits, picture pixels.
    Vec2 button;
    /// Paints the piece in picture pixels.
    void (*paint)(cairo_t* cr);
};

struct ChapterArt {
    const char* title;
    std::vector<PieceArt> pieces;
};

/// The five chapters in order: the orchard, the seaside, the night sky, the bakery, the toy
/// room.
const std::vector<ChapterArt>& Chapters();

/// The piece alone, exactly its bounds.
std::shared_ptr<Texture> PaintPiece(const PieceArt& piece);
/// The piece's outline as a pale see-through shape of `color`: where it goes, before it is
/// built.
std::shared_ptr<Texture> PaintGhost(const PieceArt& piece, Color color);
/// The whole picture of a chapter shrunk into `size` (the chapter chooser's tiles).
std::shared_ptr<Texture> PaintThumbnail(const ChapterArt& chapter, Vec2 size);

}  // namespace vyr::album_art
