#pragma once

#include <cstdint>

namespace vyr {

/// The chapters of the album, numbered from 1.
enum class AlbumChapter : int32_t {
    CHAPTER1 = 1,
    CHAPTER2 = 2,
    CHAPTER3 = 3,
    CHAPTER4 = 4,
    CHAPTER5 = 5,
};

/// Where the album is; only `HOME` is ever set.
enum class AlbumState : int32_t {
    HOME = 0,
    BUILD = 1,
    COMPLETE = 2,
    CONTINUE = 3,
};

}  // namespace vyr
