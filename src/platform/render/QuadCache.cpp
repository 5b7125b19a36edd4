/*
 * Keeps ready-made pictures of textured quads so that a repeated one costs a single copy. Draw
 * looks the shape up in a map: the first sight only records it, a later one has MakePicture draw
 * it, and from then on the picture is copied with each call's own tint and blend. EndFrame has to
 * close every frame, as it drops the entries whose frame number is behind and gives their pixels
 * back to the budget.
 */
#include "platform/render/QuadCache.h"

#include <SDL.h>

#include <bit>

namespace vyr {

namespace {

std::size_t Mix(std::size_t hash, std::uint64_t value) {
    // FNV-style folding of whole words: shapes differ in a few corners, and this spreads them.
    return (hash ^ value) * 0x100000001b3ull;
}

// Widened before the multiplication so that the product of two int sides cannot overflow.
std::int64_t Area(const QuadShape& shape) {
    return std::int64_t(shape.size[0]) * shape.size[1];
}

}  // namespace

std::size_t QuadCache::ShapeHash::operator()(const QuadShape& shape) const {
    std::size_t hash = 0xcbf29ce484222325ull;
    hash = Mix(hash, shape.texture);
    hash = Mix(hash, (std::uint64_t(shape.version) << 1) | (shape.triangles ? 1 : 0));
    hash = Mix(hash,
               (std::uint64_t(std::uint32_t(shape.size[0])) << 32) | std::uint32_t(shape.size[1]));
    // A stretched copy leaves corners and uv at zero, so hashing them would tell no two copies
    // apart.
    if (shape.triangles) {
        for (std::int32_t corner : shape.corners) hash = Mix(hash, std::uint32_t(corner));
        for (float uv : shape.uv) hash = Mix(hash, std::bit_cast<std::uint32_t>(uv));
    }
    return hash;
}

QuadCache::QuadCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}

QuadCache::~QuadCache() {
    Clear();
}

std::size_t QuadCache::PictureCount() const {
    std::size_t count = 0;
    for (const auto& [shape, entry] : m_Entries) count += entry.picture != nullptr;
    return count;
}

bool QuadCache::Draw(SDL_Texture* source, const QuadShape& shape, int x, int y,
                     const std::uint8_t (&tint)[4], int blend) {
    auto [it, firstSight] = m_Entries.try_emplace(shape);
    Entry& entry = it->second;
    // Marked before any return, so a quad that was only sighted or refused also outlives EndFrame.
    entry.lastFrame = m_Frame;
    // A quad seen once may be moving; only one that comes back is worth a picture.
    if (firstSight || entry.refused) return false;
    if (entry.picture == nullptr) {
        // With 2,000,000 pixels held and a budget of 2,073,600, a 400x400 picture (160,000) does
        // not fit. The entry is not marked refused, so it is tried again once other pictures have
        // gone.
        if (m_Pixels + Area(shape) > m_Budget) return false;
        entry.picture = MakePicture(source, shape);
        if (entry.picture == nullptr) {
            entry.refused = true;
            return false;
        }
        m_Pixels += Area(shape);
    }
    SDL_SetTextureColorMod(entry.picture, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(entry.picture, tint[3]);
    SDL_SetTextureBlendMode(entry.picture, static_cast<SDL_BlendMode>(blend));
    const SDL_Rect at{x, y, shape.size[0], shape.size[1]};
    return SDL_RenderCopy(m_Renderer, entry.picture, nullptr, &at) == 0;
}

SDL_Texture* QuadCache::MakePicture(SDL_Texture* source, const QuadShape& shape) {
    SDL_Texture* picture =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          shape.size[0], shape.size[1]);
    if (picture == nullptr) return nullptr;
    if (SDL_SetRenderTarget(m_Renderer, picture) != 0) {
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    // Triangles need not cover their whole box, so the rest must be transparent to leave the
    // output below it visible.
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_Renderer);
    // The picture holds the source's own pixels, untinted and unblended: its draw applies both.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    int result = 0;
    if (shape.triangles) {
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            vertices[i] = {{float(shape.corners[2 * i]), float(shape.corners[2 * i + 1])},
                           {255, 255, 255, 255},
                           {shape.uv[2 * i], shape.uv[2 * i + 1]}};
        }
        static constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
        result = SDL_RenderGeometry(m_Renderer, source, vertices, 4, QUAD_INDICES, 6);
    } else {
        result = SDL_RenderCopy(m_Renderer, source, nullptr, nullptr);
    }
    // Comes before the result is tested, so that a failed draw also leaves the output as the
    // target.
    SDL_SetRenderTarget(m_Renderer, nullptr);
    if (result != 0) {
        SDL_DestroyTexture(picture);
        return nullptr;
    }
    return picture;
}

void QuadCache::EndFrame() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.lastFrame == m_Frame) {
            ++it;
            continue;
        }
        if (it->second.picture) {
            SDL_DestroyTexture(it->second.picture);
            // The area comes from the key, so it is subtracted before the entry is erased.
            m_Pixels -= Area(it->first);
        }
        it = m_Entries.erase(it);
    }
    ++m_Frame;
}

void QuadCache::Clear() {
    for (auto& [shape, entry] : m_Entries) {
        if (entry.picture) SDL_DestroyTexture(entry.picture);
    }
    m_Entries.clear();
    m_Pixels = 0;
}

}  // namespace vyr
