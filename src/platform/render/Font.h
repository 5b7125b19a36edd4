#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace vyr {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

/// A TrueType font at one size, through SDL2_ttf. Sizes are pixels (the em size). Text is
/// UTF-8 and drawn anti-aliased into a new straight-alpha texture. A font whose file cannot be
/// opened logs an error and falls back to the default font of the same size; if even that is
/// missing the font is invalid: it measures zero width and renders empty textures, never
/// crashing. Main thread only.
class Font {
public:
    /// Where the system's DejaVu fonts live.
    static constexpr const char* DEJAVU_DIRECTORY = "/usr/share/fonts/truetype/dejavu/";
    /// The sizes accepted; others are clamped with a warning.
    static constexpr int MIN_PIXEL_SIZE = 1;
    static constexpr int MAX_PIXEL_SIZE = 512;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Opens a font file at `pixelSize`; `style` names what the file is, so a fallback keeps
    /// the look (a bold fallback for a bold file). Never null.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize,
                                      FontStyle style = FontStyle::Regular);
    /// DejaVu Sans in `style` at `pixelSize`, shared per style and size. A style whose file
    /// is not installed is drawn by slanting or emboldening the regular face. Never null.
    static std::shared_ptr<Font> Default(FontStyle style, int pixelSize);
    /// The file that serves a style of the default family.
    static std::string DefaultPath(FontStyle style);

    /// False when no font file could be opened (the font draws nothing).
    bool IsValid() const { return m_Font != nullptr; }
    /// True when the requested file failed and another font stands in.
    bool IsFallback() const { return m_Fallback; }
    int PixelSize() const { return m_PixelSize; }
    FontStyle Style() const { return m_Style; }
    /// Recommended distance between baselines, pixels.
    int LineHeight() const;
    /// Pixels above and below (positive) the baseline.
    int Ascent() const;
    int Descent() const;

    /// Width of one line of text and the line height, pixels (zero width for empty text).
    Vec2 Measure(std::string_view utf8) const;
    /// How many bytes of `utf8` fit in `maxWidth` pixels (whole characters), for wrapping.
    std::size_t FitLength(std::string_view utf8, int maxWidth) const;
    /// One line of text as a texture exactly `Measure` wide and a line high. Empty text or an
    /// invalid font gives an empty texture.
    std::shared_ptr<Texture> Render(std::string_view utf8, Color color = Color::White()) const;
    /// Text wrapped at word boundaries (and at '\n') to `wrapWidth` pixels.
    std::shared_ptr<Texture> RenderWrapped(std::string_view utf8, int wrapWidth,
                                           Color color = Color::White()) const;

private:
    Font(TTF_Font* font, int pixelSize, FontStyle style, bool fallback);
    static TTF_Font* Open(const std::string& path, int pixelSize);

    TTF_Font* m_Font = nullptr;
    int m_PixelSize = 0;
    FontStyle m_Style = FontStyle::Regular;
    bool m_Fallback = false;
};

}  // namespace vyr
