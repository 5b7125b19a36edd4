#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vyr {

class Image;

/// Paints a chapter's picture while the chapter is on screen: every piece's part and its
/// outline (shown before it is built), when the chapter comes on screen, and lets go of them
/// when another chapter takes its place, so only the chapter in view holds its pictures.
/// Main thread only.
class AlbumChapterPicture : public Component {
public:
    /// The chapter's place in `album_art::Chapters()`.
    int chapterIndex = 0;
    /// Per piece, in order: its picture and its outline.
    std::vector<Image*> pieceImages;
    std::vector<Image*> ghostImages;

    void OnEnable() override;
    void OnDisable() override;
    bool IsPainted() const { return m_Painted; }

private:
    bool m_Painted = false;
};

}  // namespace vyr
