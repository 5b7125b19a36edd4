#pragma once

#include "art/AlbumArt.h"

namespace vyr::album_art {

// The scenes of the chapters, one painter file each.

ChapterArt OrchardChapter();
ChapterArt SeasideChapter();
ChapterArt NightSkyChapter();
ChapterArt BakeryChapter();
ChapterArt ToyRoomChapter();

}  // namespace vyr::album_art
