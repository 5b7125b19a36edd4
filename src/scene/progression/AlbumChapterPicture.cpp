#include "scene/progression/AlbumChapterPicture.h"

#include "art/AlbumArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace vyr {

namespace {

// The outline of a piece still to build: a pale cream shape on the home backdrop.
constexpr Color GHOST = Color::Rgba8(0xFF, 0xF7, 0xE8, 0x73);

Sprite Ui(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture), Image::REFERENCE_PIXELS_PER_UNIT);
}

}  // namespace

void AlbumChapterPicture::OnEnable() {
    if (m_Painted) return;
    const auto& chapters = album_art::Chapters();
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(chapters.size())) return;
    const auto& pieces = chapters[static_cast<std::size_t>(chapterIndex)].pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i < pieceImages.size() && pieceImages[i]) {
            pieceImages[i]->sprite = Ui(album_art::PaintPiece(pieces[i]));
        }
        if (i < ghostImages.size() && ghostImages[i]) {
            ghostImages[i]->sprite = Ui(album_art::PaintGhost(pieces[i], GHOST));
        }
    }
    m_Painted = true;
}

void AlbumChapterPicture::OnDisable() {
    // Hidden with the page it lies on, the chapter is still the one in view: keep it.
    if (Owner().ActiveSelf()) return;
    for (Image* image : pieceImages) {
        if (image) image->sprite = {};
    }
    for (Image* image : ghostImages) {
        if (image) image->sprite = {};
    }
    m_Painted = false;
}

}  // namespace vyr
