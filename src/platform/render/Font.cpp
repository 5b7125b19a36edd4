/*
 * Opens fonts through SDL_ttf, measures text and draws it into textures. Load and Default both
 * clamp the size, start SDL_ttf on demand and hand back a Font even when no face opens; its handle
 * is then null, line metrics come from the pixel size and rendering gives an empty texture.
 * Default also keeps its fonts in a process-wide cache. Drawn text arrives as an SDL surface,
 * which is converted to RGBA and copied into the texture.
 */
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/core/Log.h"

namespace vyr {

namespace {

bool EnsureTtf() {
    // TTF_Init counts its calls, so it is skipped while the library is already running. A failed
    // start is tried again on the next call but logged once.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    static bool reported = false;
    if (!reported) Log::Error(std::string("Font: SDL_ttf cannot start (") + TTF_GetError() + ")");
    reported = true;
    return false;
}

const char* FileName(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontStyle::Italic:
            return "DejaVuSans-Oblique.ttf";
        case FontStyle::BoldItalic:
            return "DejaVuSans-BoldOblique.ttf";
        case FontStyle::Regular:
        default:
            return "DejaVuSans.ttf";
    }
}

int SyntheticStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Regular:
        default:
            return TTF_STYLE_NORMAL;
    }
}

int ClampSize(int pixelSize) {
    const int clamped = std::clamp(pixelSize, Font::MIN_PIXEL_SIZE, Font::MAX_PIXEL_SIZE);
    if (clamped != pixelSize) {
        Log::Warning("Font: size " + std::to_string(pixelSize) + " px clamped to " +
                     std::to_string(clamped) + " px");
    }
    return clamped;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool TryOpen(const std::string& path, int pixelSize, TTF_Font*& out) {
    out = FileExists(path) ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    return out != nullptr;
}

// The style's own DejaVu file, or the regular face slanted or emboldened when that file is
// not installed; null when not even the regular face is there.
TTF_Font* OpenDefault(FontStyle style, int pixelSize) {
    TTF_Font* font = nullptr;
    if (TryOpen(Font::DefaultPath(style), pixelSize, font)) return font;
    if (style != FontStyle::Regular &&
        TryOpen(Font::DefaultPath(FontStyle::Regular), pixelSize, font)) {
        TTF_SetFontStyle(font, SyntheticStyle(style));
        return font;
    }
    return nullptr;
}

// Takes over the surface and frees it, so a render call's result can be passed straight in; a null
// from a failed render gives an empty texture.
std::shared_ptr<Texture> SurfaceToTexture(SDL_Surface* surface) {
    if (surface == nullptr) return std::make_shared<Texture>();
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, which the raw copy
    // below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return std::make_shared<Texture>();
    auto texture = Texture::Create(rgba->w, rgba->h);
    if (!texture->IsEmpty()) {
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        // SDL may pad its rows, so the source steps by pitch while the tightly packed texture
        // steps by width * 4.
        const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
        auto& pixels = texture->MutablePixels();
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(pixels.data() + y * row, src + y * rgba->pitch, row);
        SDL_UnlockSurface(rgba);
        texture->MarkChanged();
    }
    SDL_FreeSurface(rgba);
    return texture;
}

SDL_Color ToSdl(Color c) {
    // Non-finite channels become 0 first, because clamp would let NaN through to lround; infinity
    // therefore gives 0, not 255. A channel of 0.5 is 127.5 and rounds to 128.
    auto byte = [](float v) {
        return static_cast<Uint8>(
            std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

Font::Font(TTF_Font* font, int pixelSize, FontStyle style, bool fallback)
    : m_Font(font), m_PixelSize(pixelSize), m_Style(style), m_Fallback(fallback) {}

Font::~Font() {
    // A font must not be closed once SDL_ttf has shut down, which can happen to fonts that live on
    // in the static cache until exit.
    if (m_Font && TTF_WasInit() > 0) TTF_CloseFont(m_Font);
}

std::string Font::DefaultPath(FontStyle style) {
    return std::string(DEJAVU_DIRECTORY) + FileName(style);
}

TTF_Font* Font::Open(const std::string& path, int pixelSize) {
    TTF_Font* font = nullptr;
    TryOpen(path, pixelSize, font);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize, FontStyle style) {
    const int size = ClampSize(pixelSize);
    if (!EnsureTtf()) return std::shared_ptr<Font>(new Font(nullptr, size, style, true));
    if (TTF_Font* font = Open(path, size)) {
        return std::shared_ptr<Font>(new Font(font, size, style, false));
    }
    // The error text is read before OpenDefault, whose own SDL_ttf calls could overwrite it.
    const std::string reason = FileExists(path) ? TTF_GetError() : "no such file";
    TTF_Font* fallback = OpenDefault(style, size);
    if (fallback) {
        Log::Error("Font: cannot open '" + path + "' (" + reason + "); using " +
                   DefaultPath(style) + " instead");
    } else {
        Log::Error("Font: cannot open '" + path + "' (" + reason +
                   ") and the default font is missing; text will not be drawn");
    }
    return std::shared_ptr<Font>(new Font(fallback, size, style, true));
}

std::shared_ptr<Font> Font::Default(FontStyle style, int pixelSize) {
    static std::map<std::pair<FontStyle, int>, std::shared_ptr<Font>> cache;
    const int size = ClampSize(pixelSize);
    // The key holds the clamped size, so out-of-range requests share an entry. A first request
    // finds a null slot and fills it even on failure, so a missing font is looked for and logged
    // once per style and size.
    auto& slot = cache[{style, size}];
    if (slot) return slot;
    if (!EnsureTtf()) return slot = std::shared_ptr<Font>(new Font(nullptr, size, style, true));
    TTF_Font* font = OpenDefault(style, size);
    if (font == nullptr) {
        Log::Error("Font: the default font " + DefaultPath(FontStyle::Regular) +
                   " is missing; text will not be drawn");
    }
    return slot = std::shared_ptr<Font>(new Font(font, size, style, font == nullptr));
}

int Font::LineHeight() const {
    return m_Font ? TTF_FontLineSkip(m_Font) : m_PixelSize;
}

int Font::Ascent() const {
    return m_Font ? TTF_FontAscent(m_Font) : m_PixelSize;
}

int Font::Descent() const {
    // SDL_ttf reports the descent as a negative offset from the baseline; this turns it into a
    // positive distance.
    return m_Font ? -TTF_FontDescent(m_Font) : 0;
}

// The height belongs to the font, not the string, so empty or unmeasurable text still has a line's
// height, with zero width.
Vec2 Font::Measure(std::string_view utf8) const {
    const float height = float(m_Font ? TTF_FontHeight(m_Font) : m_PixelSize);
    if (!m_Font || utf8.empty()) return {0.0f, height};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(m_Font, std::string(utf8).c_str(), &w, &h) != 0) return {0.0f, height};
    return {float(w), height};
}

std::size_t Font::FitLength(std::string_view utf8, int maxWidth) const {
    if (!m_Font || utf8.empty() || maxWidth <= 0) return 0;
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(m_Font, std::string(utf8).c_str(), maxWidth, &extent, &count) != 0) {
        return 0;
    }
    // SDL_ttf counts characters; walk the UTF-8 lead bytes to turn that into bytes.
    std::size_t bytes = 0;
    // The cut falls on a lead byte or the end, so no character is split. With count 2 and the
    // bytes 61 C3 A9 62, 61 and C3 are counted, A9 is passed as a continuation, and the loop stops
    // at 62 with a length of 3.
    for (int chars = 0; bytes < utf8.size(); ++bytes) {
        const bool lead = (static_cast<unsigned char>(utf8[bytes]) & 0xC0) != 0x80;
        if (lead && chars++ == count) break;
    }
    return bytes;
}

std::shared_ptr<Texture> Font::Render(std::string_view utf8, Color color) const {
    if (!m_Font || utf8.empty()) return std::make_shared<Texture>();
    return SurfaceToTexture(
        TTF_RenderUTF8_Blended(m_Font, std::string(utf8).c_str(), ToSdl(color)));
}

std::shared_ptr<Texture> Font::RenderWrapped(std::string_view utf8, int wrapWidth,
                                             Color color) const {
    if (!m_Font || utf8.empty()) return std::make_shared<Texture>();
    // A negative width would wrap round to a huge Uint32, so it is raised to 0 before the cast.
    return SurfaceToTexture(
        TTF_RenderUTF8_Blended_Wrapped(m_Font, std::string(utf8).c_str(), ToSdl(color),
                                       static_cast<Uint32>(std::max(0, wrapWidth))));
}

}  // namespace vyr
