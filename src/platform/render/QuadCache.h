#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace vyr {

/// The shape of a textured quad as SDL's software renderer sees it, which is all its pixels
/// depend on apart from where it lands: a stretched copy of a whole texture is known by its
/// whole-pixel size, two triangles by their corners truncated to whole pixels and taken
/// relative to their box, with their texture coordinates.
struct QuadShape {
    std::uint64_t texture = 0;     ///< `Texture::Id`
    std::uint32_t version = 0;     ///< `Texture::Version`
    bool triangles = false;        ///< two triangles (0, 1, 2) and (0, 2, 3), or a stretched copy
    std::int32_t size[2] = {};     ///< pixels: the copy's size, or the triangles' box
    std::int32_t corners[8] = {};  ///< triangles: x, y of each corner relative to the box
    float uv[8] = {};              ///< triangles: u, v of each corner
    bool operator==(const QuadShape&) const = default;
};

/// Resampled pictures of the textured quads a software renderer draws the same way frame after
/// frame (a resting pile of sprites, a backdrop, HUD panels). SDL's software path gives the
/// same pixels for a quad moved by whole pixels, so a quad seen again - in the last frame or
/// earlier in this one - is drawn once into a picture of its own and then costs one unscaled
/// blit instead of a stretch or a triangle fill; the tint and blend are applied by that blit.
/// A picture not drawn in a frame is dropped when the frame ends. Owned by `Renderer`; main
/// thread only; not copyable.
class QuadCache {
public:
    /// Draws into `renderer` (not null, a software renderer that supports target textures),
    /// which must outlive this cache.
    explicit QuadCache(SDL_Renderer* renderer);
    QuadCache(const QuadCache&) = delete;
    QuadCache& operator=(const QuadCache&) = delete;
    ~QuadCache();

    /// Draws the quad `shape` of `source` with its box's top-left corner at output pixel (x, y),
    /// multiplied by `tint` (RGBA bytes) with SDL blend mode `blend`, when its picture is
    /// cached or can be made now. False - nothing drawn - at its first sight, when the picture
    /// is larger than the budget allows or when SDL refused it: the caller then draws the quad
    /// itself. Not while another render target is set.
    bool Draw(SDL_Texture* source, const QuadShape& shape, int x, int y,
              const std::uint8_t (&tint)[4], int blend);
    /// Ends a frame: drops the pictures and first sightings not drawn since the last call.
    void EndFrame();
    /// Drops every picture.
    void Clear();

    /// The most pixels all pictures may hold together (4 bytes each).
    void SetBudget(std::int64_t pixels) { m_Budget = pixels; }
    /// Pictures currently held.
    std::size_t PictureCount() const;

private:
    struct Entry {
        SDL_Texture* picture = nullptr;
        std::uint64_t lastFrame = 0;
        bool refused = false;
    };
    struct ShapeHash {
        std::size_t operator()(const QuadShape& shape) const;
    };
    SDL_Texture* MakePicture(SDL_Texture* source, const QuadShape& shape);

    SDL_Renderer* m_Renderer = nullptr;
    std::unordered_map<QuadShape, Entry, ShapeHash> m_Entries;
    std::uint64_t m_Frame = 1;
    std::int64_t m_Pixels = 0;
    std::int64_t m_Budget = 0;
};

}  // namespace vyr
