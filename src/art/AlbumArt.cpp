/*
 * Turns the album's vector drawings into textures: a single piece, its one-colour ghost, or a
 * whole chapter scaled down. PaintPiece and PaintGhost share PaintAlone and differ only in the
 * step that runs on the painted canvas.
 */
#include "art/AlbumArt.h"

#include <algorithm>
#include <cmath>

#include "art/AlbumScenes.h"
#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::album_art {

namespace {

int Pixels(float size) {
    // Rounds up so a fractional edge is not cut off, and gives at least one pixel: 10.2 becomes
    // 11, 0 becomes 1.
    return std::max(1, static_cast<int>(std::ceil(size)));
}

}  // namespace

const std::vector<ChapterArt>& Chapters() {
    static const std::vector<ChapterArt> chapters{
        OrchardChapter(), SeasideChapter(), NightSkyChapter(), BakeryChapter(), ToyRoomChapter()};
    return chapters;
}

/// The piece alone on a canvas of its bounds; `after` runs on the painted canvas.
template <class After>
std::shared_ptr<Texture> PaintAlone(const PieceArt& piece, After after) {
    return CairoCanvas::Deferred(Pixels(piece.bounds.w), Pixels(piece.bounds.h),
                                 [piece, after](CairoCanvas& canvas) {
                                     if (cairo_t* cr = canvas.Context()) {
                                         cairo_save(cr);
                                         // Brings the corner of the bounds to the canvas origin:
                                         // with bounds starting at (40, 180), the picture point
                                         // (50, 320) lands on (10, 140).
                                         cairo_translate(cr, -piece.bounds.x, -piece.bounds.y);
                                         piece.paint(cr);
                                         cairo_restore(cr);
                                         after(cr);
                                     }
                                 });
}

std::shared_ptr<Texture> PaintPiece(const PieceArt& piece) {
    return PaintAlone(piece, [](cairo_t*) {});
}

std::shared_ptr<Texture> PaintGhost(const PieceArt& piece, Color color) {
    return PaintAlone(piece, [color](cairo_t* cr) {
        // Keep only the shape: every painted pixel takes the one colour.
        cairo_set_operator(cr, CAIRO_OPERATOR_IN);
        // IN scales the colour by the alpha already there: an edge pixel at 0.5 under a colour of
        // alpha 0.4 ends at 0.2, and empty pixels stay empty.
        art::SetColor(cr, color);
        cairo_paint(cr);
    });
}

std::shared_ptr<Texture> PaintThumbnail(const ChapterArt& chapter, Vec2 size) {
    return CairoCanvas::Deferred(
        Pixels(size.x), Pixels(size.y), [size, chapter](CairoCanvas& canvas) {
            if (cairo_t* cr = canvas.Context()) {
                // The smaller ratio fits the whole picture: a 270 by 400 tile gives 0.25, so 270
                // by 340 with 30 left above and below.
                const float scale = std::min(size.x / PICTURE_SIZE.x, size.y / PICTURE_SIZE.y);
                cairo_translate(cr, (size.x - PICTURE_SIZE.x * scale) / 2,
                                (size.y - PICTURE_SIZE.y * scale) / 2);
                cairo_scale(cr, scale, scale);
                for (const PieceArt& piece : chapter.pieces) {
                    cairo_save(cr);
                    piece.paint(cr);
                    cairo_restore(cr);
                }
            }
        });
}

}  // namespace vyr::album_art
