#pragma once

#include <string>

namespace vyr {

/// Which drawing a picture of a theme is: the renderer draws it at load from the look of its
/// theme entry (`FruitLook`), so an artist can later replace a drawing by a bitmap under the
/// same id without touching code.
enum class PictureKind {
    None,
    Icon,     ///< small icon in popups
    Face,     ///< normal face
    FaceSad,  ///< contact face
    FaceEmo,  ///< emotional face
    Freeze,   ///< frozen look
    Ice,      ///< ice overlay
    ThemeIcon,
};

/// A picture reference: a stable id (empty: no picture) and the drawing it stands for.
struct Picture {
    std::string id;
    PictureKind kind = PictureKind::None;

    bool IsEmpty() const { return id.empty(); }
    bool operator==(const Picture&) const = default;
};

}  // namespace vyr
