#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

namespace vyr {

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class TextureFilter { Linear, Nearest };

/// A picture of straight-alpha RGBA8 pixels (4 bytes per pixel, rows top to bottom) owned on
/// the CPU, so headless code can make art with no renderer at all. A renderer uploads it lazily
/// the first time it is drawn there, and again after its pixels change. Shared through
/// `std::shared_ptr`; a renderer never keeps a texture alive. A texture of zero size is valid
/// and draws nothing. A texture may be made and filled on a loading thread, but is used by one
/// thread at a time and drawn on the main thread.
class Texture {
public:
    /// The largest width or height accepted; larger requests make an empty texture.
    static constexpr int MAX_SIZE = 8192;

    /// An empty (0x0) texture.
    Texture();
    /// A transparent texture of width x height pixels. A negative, zero or oversized side logs
    /// a warning and makes an empty texture. Its pixels take no memory until they are read or
    /// written (art that is sized but never drawn costs nothing).
    Texture(int width, int height);
    /// Takes `rgba` (width * height * 4 bytes). A buffer of the wrong length or a bad size logs
    /// an error and makes an empty texture.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Shorthands for the constructors above.
    static std::shared_ptr<Texture> Create(int width, int height);
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::vector<std::uint8_t> rgba);
    /// A width x height texture whose pixels `paint` makes the first time they are read or
    /// written (drawn, `PixelAt`, `SavePng`...), or earlier through `PaintQueue`. `paint`
    /// returns width * height * 4 straight RGBA bytes (anything else logs an error and leaves
    /// the texture transparent) and must give the same bytes whenever it runs: it captures its
    /// inputs by value. It runs once, on the main thread. A bad size is as for `Create`.
    static std::shared_ptr<Texture> Deferred(int width, int height,
                                             std::function<std::vector<std::uint8_t>()> paint);
    /// A width x height texture filled with one colour.
    static std::shared_ptr<Texture> Solid(Color color, int width = 1, int height = 1);
    /// Reads a PNG (or any format SDL_image knows). A missing or unreadable file logs an error
    /// and gives an empty texture, never null.
    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Width == 0 || m_Height == 0; }
    /// Made by `Deferred` and not painted yet.
    bool IsPending() const { return static_cast<bool>(m_Painter); }
    /// The whole texture as a pixel rectangle (0, 0, width, height).
    Rect Bounds() const { return {0, 0, float(m_Width), float(m_Height)}; }

    /// Read-only pixel bytes (RGBA, row-major, rows top to bottom).
    const std::vector<std::uint8_t>& Pixels() const {
        Materialize();
        return m_Pixels;
    }
    /// Writable pixel bytes; call `MarkChanged()` after writing so renderers upload again.
    std::vector<std::uint8_t>& MutablePixels() {
        Materialize();
        return m_Pixels;
    }
    void MarkChanged() { ++m_Version; }
    /// The colour of one pixel; transparent black outside the texture.
    Color PixelAt(int x, int y) const;
    /// Sets one pixel (ignored outside the texture) and marks the texture changed.
    void SetPixel(int x, int y, Color color);
    /// Replaces every pixel with one colour.
    void Fill(Color color);

    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter);

    /// Writes the texture as a PNG file; false (with an error log) when it cannot.
    bool SavePng(const std::string& path) const;

    /// Identity of this texture for upload caches; never reused within a process.
    std::uint64_t Id() const { return m_Id; }
    /// Bumps on every change of pixels or sampling; an upload cache compares it.
    std::uint32_t Version() const { return m_Version; }
    /// Reads expired once the texture is gone, so caches can drop their copies.
    std::weak_ptr<const void> LifeToken() const { return m_Life; }

private:
    /// A transparent texture keeps no bytes until asked for them; a deferred one is painted.
    void Materialize() const;
    void Paint() const;

    int m_Width = 0;
    int m_Height = 0;
    mutable std::vector<std::uint8_t> m_Pixels;
    mutable std::function<std::vector<std::uint8_t>()> m_Painter;
    TextureFilter m_Filter = TextureFilter::Linear;
    std::uint64_t m_Id = 0;
    std::uint32_t m_Version = 0;
    std::shared_ptr<const void> m_Life;
};

}  // namespace vyr
