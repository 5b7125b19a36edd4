/*
 * Keeps pictures as RGBA bytes in CPU memory and puts off allocating or painting them until pixels
 * are needed. The sized constructors record a width and height only after their checks pass, so a
 * rejected request stays at 0x0. Pixel access then goes through Materialize or Paint, which run a
 * pending painter, with zeroed bytes as Materialize's fallback. SetPixel, Fill and an actual
 * filter change raise the version that upload caches compare. SDL surfaces serve here as
 * short-lived bridges to picture files.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/PaintQueue.h"

namespace vyr {

namespace {

std::uint64_t NextTextureId() {
    // Atomic so that art may be prepared on a loading thread.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint8_t ToByte(float channel) {
    // The finite test comes first because clamp lets NaN through, and rounding NaN to an integer
    // gives no specified value. An infinite channel therefore becomes 0, not 1.
    float c = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
    // Rounds to nearest: 0.5 gives 127.5 and so 128, where plain truncation would give 127.
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

bool SizeAcceptable(int width, int height) {
    // The upper bound also limits memory: 8192 x 8192 x 4 is 268,435,456 bytes at most.
    return width > 0 && height > 0 && width <= Texture::MAX_SIZE && height <= Texture::MAX_SIZE;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

// The shared byte carries no data. LifeToken hands out weak references to it, and they expire when
// the texture's destruction drops this owner.
Texture::Texture() : m_Id(NextTextureId()), m_Life(std::make_shared<char>(0)) {}

Texture::Texture(int width, int height) : Texture() {
    if (!SizeAcceptable(width, height)) {
        Log::Warning("Texture: size " + SizeText(width, height) +
                     " is empty or too large; the texture draws nothing");
        return;
    }
    m_Width = width;
    m_Height = height;
}

void Texture::Materialize() const {
    if (m_Painter) Paint();
    // Also reached when a painter's result was rejected, so a texture with a size always leaves
    // here with bytes that callers can index.
    if (m_Pixels.empty() && !IsEmpty()) {
        m_Pixels.assign(static_cast<std::size_t>(m_Width) * m_Height * 4, 0);
    }
}

void Texture::Paint() const {
    // Taken off first: whatever the painter does, it runs once.
    auto painter = std::move(m_Painter);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; IsPending
    // relies on it testing false.
    m_Painter = nullptr;
    std::vector<std::uint8_t> rgba = painter();
    const std::size_t expected = static_cast<std::size_t>(m_Width) * m_Height * 4;
    if (rgba.size() != expected) {
        Log::Error("Texture: the painter of a " + SizeText(m_Width, m_Height) + " texture gave " +
                   std::to_string(rgba.size()) + " bytes; it stays transparent");
        // m_Pixels is left as it was. When it is empty, Materialize fills in zeros afterwards,
        // while PixelAt answers with the clear colour.
        return;
    }
    m_Pixels = std::move(rgba);
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) : Texture() {
    if (!SizeAcceptable(width, height)) {
        Log::Warning("Texture: size " + SizeText(width, height) +
                     " is empty or too large; the texture draws nothing");
        return;
    }
    // A 2x3 texture needs exactly 24 bytes. The first factor is widened so that the product is
    // computed in size_t.
    const std::size_t expected = static_cast<std::size_t>(width) * height * 4;
    if (rgba.size() != expected) {
        Log::Error("Texture: " + std::to_string(rgba.size()) + " bytes given for " +
                   SizeText(width, height) + " RGBA pixels (" + std::to_string(expected) +
                   " expected); the texture draws nothing");
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(rgba);
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::vector<std::uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height,
                                           std::function<std::vector<std::uint8_t>()> paint) {
    auto texture = Create(width, height);
    // With no size or no painter there is nothing to paint later, so the texture skips the queue.
    if (texture->IsEmpty() || !paint) return texture;
    texture->m_Painter = std::move(paint);
    PaintQueue::Add(texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(Color color, int width, int height) {
    auto texture = Create(width, height);
    texture->Fill(color);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("Texture: cannot read picture '" + path + "' (" + IMG_GetError() + ")");
        return std::make_shared<Texture>();
    }
    // RGBA32 means bytes in R, G, B, A order on any endianness, whatever layout the decoder
    // produced.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Error("Texture: cannot convert picture '" + path + "' (" + SDL_GetError() + ")");
        return std::make_shared<Texture>();
    }
    auto texture = Create(rgba->w, rgba->h);
    if (!texture->IsEmpty()) {
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
        std::uint8_t* pixels = texture->MutablePixels().data();
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are copied one at a time because SDL may pad them: pitch can exceed width * 4,
            // while the texture's own rows are packed tightly.
            std::memcpy(pixels + y * row, src + y * rgba->pitch, row);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return texture;
}

Color Texture::PixelAt(int x, int y) const {
    // Calls Paint rather than Materialize, so reading a plain transparent texture allocates
    // nothing.
    if (m_Painter) Paint();
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || m_Pixels.empty()) return Color::Clear();
    // In a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
    return Color::Rgba8(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    // Comes after the bounds test, so a write outside the texture neither allocates nor runs the
    // painter.
    Materialize();
    std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    MarkChanged();
}

void Texture::Fill(Color color) {
    const std::uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a)};
    m_Painter = nullptr;  // every pixel is replaced: nothing to paint first
    Materialize();
    for (std::size_t i = 0; i < m_Pixels.size(); i += 4) std::memcpy(&m_Pixels[i], bytes, 4);
    MarkChanged();
}

void Texture::SetFilter(TextureFilter filter) {
    // Setting the same filter again must not raise the version, or caches would see a change where
    // there is none.
    if (filter == m_Filter) return;
    m_Filter = filter;
    MarkChanged();
}

bool Texture::SavePng(const std::string& path) const {
    if (IsEmpty()) {
        Log::Error("Texture: cannot save an empty picture to '" + path + "'");
        return false;
    }
    // The surface borrows the texture's bytes without copying, so they must stay in place until it
    // is freed; freeing it leaves them alone. Pixels() paints a deferred texture first. The cast
    // is there because SDL takes a non-const pointer.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels().data()), m_Width,
                                           m_Height, 32, m_Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("Texture: cannot prepare '" + path + "' (" + SDL_GetError() + ")");
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error("Texture: cannot write PNG '" + path + "' (" + IMG_GetError() + ")");
    return ok;
}

}  // namespace vyr
