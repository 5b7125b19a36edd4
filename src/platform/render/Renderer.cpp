/*
 * Draws frames through an SDL_Renderer: BeginFrame resets the state, the draw calls add to the
 * output, and EndFrame presents it and frees device textures whose owners are gone. The clear is
 * only noted at first and carried out when something needs the output, so a fill that covers
 * everything can replace it. Single-colour textured quads try the picture cache and whole-pixel
 * fills try a plain rectangle; what those refuse goes to Submit as triangles. Clip entries are
 * stored already cut to their outer clip, so the last one alone decides what shows.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/QuadCache.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace vyr {

namespace {

// Far beyond any output, yet small enough that SDL's fixed-point triangle set-up cannot
// overflow.
constexpr float MAX_COORDINATE = 1.0e6f;

// Non-finite channels become 0, positive infinity included, and the rest is clamped before
// rounding: 0.5 gives 127.5, which rounds to 128, and 1.7 gives 255.
std::uint8_t ToByte(float channel) {
    float c = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// Callers depend on this before casting coordinates to int, because converting a NaN or a float
// beyond the int range is undefined behaviour.
bool UsablePoint(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < MAX_COORDINATE &&
           std::fabs(p.y) < MAX_COORDINATE;
}

// A clip rectangle in whole pixels: a pixel belongs to the clip when its centre is inside.
SDL_Rect WholePixels(const Rect& c) {
    // The edges are rounded, not the width. With x = 0.4 and a width of 10.2 the edges 0.4 and
    // 10.6 become 0 and 11, so pixel 10, whose centre is 10.5, is kept; rounding the width alone
    // would lose it.
    const int x0 = int(std::lround(c.x)), y0 = int(std::lround(c.y));
    const int x1 = int(std::lround(c.XMax())), y1 = int(std::lround(c.YMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Corners top-left, top-right, bottom-right, bottom-left on an upright rectangle of some size.
bool IsUprightRect(const Quad& q) {
    // The comparisons are exact on purpose. Quad::FromRect computes shared edges with the same
    // expression, so its corners match, while a quad turned by even a tiny angle is treated as
    // triangles.
    const Vec2* c = q.corners;
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x &&
           c[0].x < c[1].x && c[0].y < c[3].y;
}

// Every edge parallel to an axis, in any turn or mirror: SDL's software renderer draws these
// as copies, flipped or turned, rather than as triangles.
bool IsAxisAligned(const Quad& q) {
    // The first line accepts quads whose top edge runs horizontally, the second those turned by a
    // quarter, where that edge runs vertically. Neither looks at direction, so mirrored quads pass
    // too.
    const Vec2* c = q.corners;
    return (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) ||
           (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y);
}

// Four corners drawn as triangles (0, 1, 2) and (0, 2, 3) in one colour over the whole
// texture, corners in `Quad` order: what `DrawTexture` would have made of `quad`.
bool IsWholeTextureQuad(std::span<const Vertex> v, std::span<const int> indices, Quad& quad) {
    static constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
    static constexpr Vec2 WHOLE_UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (v.size() != 4 || indices.size() != 6 ||
        !std::equal(indices.begin(), indices.end(), QUAD_INDICES)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        // The corners are written while the check is still running, so after a false result the
        // quad may be partly filled and must not be used.
        if (v[i].uv != WHOLE_UV[i] || v[i].color != v[0].color) return false;
        quad.corners[i] = v[i].position;
    }
    return true;
}

bool IsWholePixel(Vec2 p) {
    return p.x == std::floor(p.x) && p.y == std::floor(p.y);
}

// Rectangles that do not overlap give a zero side instead of a negative one: spans 0 to 10 and 20
// to 30 give x = 20 and width 0. ClipIsEmpty recognises that result.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Device copy of straight-alpha RGBA pixels as ARGB8888 words. Fully transparent pixels take
// the mean colour of their visible neighbours so that linear filtering at an edge does not
// pull in black.
std::vector<std::uint32_t> DevicePixels(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    // Reading the pixels also runs the painter of a deferred texture, so a first upload can take
    // as long as that painting does.
    const std::uint8_t* src = texture.Pixels().data();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = src + (static_cast<std::size_t>(y) * w + x) * 4;
            std::uint32_t r = p[0], g = p[1], b = p[2];
            // Only the colour changes; alpha stays 0. A clear pixel whose visible neighbours have
            // red 255 and 155 gets (255 + 155) / 2 = 205. The neighbours are read from the source
            // and not from the output, so filled-in colours do not spread further and the scan
            // order does not matter.
            if (p[3] == 0) {
                std::uint32_t sr = 0, sg = 0, sb = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const std::uint8_t* q = src + (static_cast<std::size_t>(ny) * w + nx) * 4;
                        if (q[3] == 0) continue;
                        sr += q[0], sg += q[1], sb += q[2], ++n;
                    }
                }
                if (n > 0) r = sr / n, g = sg / n, b = sb / n;
            }
            out[static_cast<std::size_t>(y) * w + x] =
                (std::uint32_t(p[3]) << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return out;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info;
    // Without an SDL renderer, or when the query fails, no picture cache is made, and
    // DrawSteadyQuad then leaves every quad to the triangle path.
    if (m_Renderer && SDL_GetRendererInfo(m_Renderer, &info) == 0) {
        m_Software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The pictures are drawn into target textures.
        if (m_Software && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
            m_QuadCache = std::make_unique<QuadCache>(m_Renderer);
        }
    }
    RefreshOutputSize();
    if (m_DrivesScreen) Screen::SetSize(m_OutputWidth, m_OutputHeight);
}

Renderer::~Renderer() {
    ReleaseDevice();
}

// The order matters: SDL_DestroyRenderer also destroys the renderer's textures, so the cached
// pictures and handles must be released before it. The pointer is nulled and the cache emptied so
// that a second call does nothing. A derived class may therefore call this in its own destructor,
// as OffscreenRenderer does, before the base destructor calls it again.
void Renderer::ReleaseDevice() {
    m_QuadCache.reset();
    for (auto& [id, cached] : m_Cache) {
        if (cached.handle) SDL_DestroyTexture(cached.handle);
    }
    m_Cache.clear();
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    m_Renderer = nullptr;
}

Vec2 Renderer::OutputSize() const {
    return {float(m_OutputWidth), float(m_OutputHeight)};
}

void Renderer::SetFastPathsEnabled(bool enabled) {
    m_FastPaths = enabled;
    if (!enabled && m_QuadCache) m_QuadCache->Clear();
}

std::size_t Renderer::CachedPictureCount() const {
    return m_QuadCache ? m_QuadCache->PictureCount() : 0;
}

void Renderer::SetDrivesScreen(bool drives) {
    m_DrivesScreen = drives;
    if (drives) Screen::SetSize(m_OutputWidth, m_OutputHeight);
}

void Renderer::RefreshOutputSize() {
    int w = 0, h = 0;
    // When the query fails the previous size is kept, so later calls go on with the last known
    // output.
    if (m_Renderer && SDL_GetRendererOutputSize(m_Renderer, &w, &h) == 0) {
        m_OutputWidth = w;
        m_OutputHeight = h;
    }
}

void Renderer::BeginFrame(Color clearColor) {
    RefreshOutputSize();
    // A zero-sized output is not passed on, so Screen keeps its last size meanwhile.
    if (m_DrivesScreen && m_OutputWidth > 0 && m_OutputHeight > 0) {
        Screen::SetSize(m_OutputWidth, m_OutputHeight);
    }
    m_Stats = {};
    // Room for a few outputs' worth of pictures: a backdrop larger than the output, a pile of
    // sprites and the HUD panels.
    if (m_QuadCache) {
        // A 540x960 output gives 4 * 518400 = 2073600 pixels; a 200x200 one would give 160000 and
        // is raised to 1048576. The widening comes before the multiplication so that large outputs
        // cannot overflow an int.
        m_QuadCache->SetBudget(
            std::max<std::int64_t>(std::int64_t(4) * m_OutputWidth * m_OutputHeight, 1 << 20));
    }
    m_Clips.clear();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    const SDL_Color c = ToSdl(clearColor);
    m_ClearColor[0] = c.r, m_ClearColor[1] = c.g, m_ClearColor[2] = c.b, m_ClearColor[3] = c.a;
    m_ClearPending = true;
}

// Every path that draws to or reads the output has to come through here first, unless it
// overwrites all of it. A clear carried out after a draw would wipe that draw away. The flag makes
// further calls in the same frame free.
void Renderer::FlushClear() const {
    if (!m_ClearPending) return;
    m_ClearPending = false;
    // A clear ignores the clip, so one pushed meanwhile changes nothing.
    SDL_SetRenderDrawColor(m_Renderer, m_ClearColor[0], m_ClearColor[1], m_ClearColor[2],
                           m_ClearColor[3]);
    SDL_RenderClear(m_Renderer);
}

SDL_Renderer* Renderer::Native() const {
    // The caller may draw with the raw pointer, so a clear still pending afterwards would erase
    // what it drew.
    FlushClear();
    return m_Renderer;
}

void Renderer::DrawWorld(const Scene& scene) {
    DrawCameras(scene, false);
}

void Renderer::DrawWorldOverUi(const Scene& scene) {
    DrawCameras(scene, true);
}

void Renderer::DrawCameras(const Scene& scene, bool overUi) {
    std::vector<Camera*> cameras;
    bool anyCamera = false;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        // Counted before the pass is compared, so a scene whose only active cameras draw over the
        // UI does not trigger the warning in the world pass.
        anyCamera = true;
        if (camera->overUi == overUi) cameras.push_back(camera);
    }
    if (!anyCamera && !overUi) {
        if (!m_WarnedNoCamera) Log::Warning("Renderer: no active camera; the world is not drawn");
        m_WarnedNoCamera = true;
    }
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // Gathered and sorted once, then shared by all cameras of this pass. These are raw pointers,
    // so a Draw that destroyed a drawable would leave a dangling entry for the rest of the loop
    // and for the next cameras.
    std::vector<const Drawable*> drawables;
    for (const Drawable* d : scene.FindObjectsOfType<Drawable>()) {
        if (d->IsActiveAndEnabled()) drawables.push_back(d);
    }
    // Stable: equal orders keep hierarchy order, so a later sibling draws on top.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable* a, const Drawable* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    for (const Camera* camera : cameras) {
        if (camera->clearFlags == CameraClear::SolidColor) {
            FillRect({0, 0, float(m_OutputWidth), float(m_OutputHeight)}, camera->backgroundColor,
                     BlendMode::Opaque);
        }
        // The view is built from this renderer's own size and not from Screen, so a renderer that
        // does not drive the screen still gets a mapping that fits its output.
        const CameraView view = camera->View(OutputSize());
        for (const Drawable* d : drawables) {
            const int layer = d->Owner().Layer();
            // Layer 3 tests mask bit 8. A layer outside 0 to 31 has no bit, and shifting by it
            // would be undefined, so it gets 0 and is seen only by a camera whose mask has all
            // bits set.
            const std::uint32_t bit = (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
            const bool seen = bit ? (camera->cullingMask & bit) != 0 : camera->cullingMask == ~0u;
            if (!seen) continue;
            d->Draw(*this, view);
            ++m_Stats.drawables;
        }
    }
}

void Renderer::EndFrame() {
    if (!m_Clips.empty()) {
        Log::Warning("Renderer: a clip was pushed and not popped during the frame");
        m_Clips.clear();
        SDL_RenderSetClipRect(m_Renderer, nullptr);
    }
    // In a frame where nothing was drawn the clear is still pending here, and presenting without
    // it would not show the clear colour.
    FlushClear();
    Present();
    SweepCache();
    if (m_QuadCache) m_QuadCache->EndFrame();
}

std::shared_ptr<Texture> Renderer::ReadPixels() {
    RefreshOutputSize();
    if (m_OutputWidth <= 0 || m_OutputHeight <= 0) return std::make_shared<Texture>();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(m_OutputWidth) * m_OutputHeight * 4);
    // Without this, a read straight after BeginFrame would return the output as it was before the
    // clear.
    FlushClear();
    // The clip would limit the read to the clipped part on some back ends.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    const int result = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                            rgba.data(), m_OutputWidth * 4);
    // Put back before the result is examined, so the clip is also restored when the read fails.
    ApplyClip();
    if (result != 0) {
        Log::Error(std::string("Renderer: cannot read the output pixels (") + SDL_GetError() + ")");
        return std::make_shared<Texture>();
    }
    return Texture::FromPixels(m_OutputWidth, m_OutputHeight, std::move(rgba));
}

bool Renderer::SavePng(const std::string& path) {
    return ReadPixels()->SavePng(path);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& source, const Quad& destination,
                           Color tint, BlendMode blend) {
    const Color colors[4] = {tint, tint, tint, tint};
    DrawTexturedQuad(texture, source, destination, colors, blend);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& source, const Quad& destination,
                           const Color (&cornerColors)[4], BlendMode blend) {
    DrawTexturedQuad(texture, source, destination, cornerColors, blend);
}

void Renderer::DrawTexturedQuad(const Texture& texture, const Rect& source, const Quad& destination,
                                const Color (&cornerColors)[4], BlendMode blend) {
    if (texture.IsEmpty() || source.w <= 0.0f || source.h <= 0.0f) return;
    SDL_Texture* handle = Upload(texture);
    if (handle == nullptr) return;
    // A cached picture is blitted with a single tint, so corners of differing colours have to go
    // through Submit, which blends them across the triangles.
    const bool uniform = cornerColors[0] == cornerColors[1] && cornerColors[0] == cornerColors[2] &&
                         cornerColors[0] == cornerColors[3];
    if (uniform && DrawSteadyQuad(handle, texture, source, destination, cornerColors[0], blend)) {
        return;
    }
    const float tw = float(texture.Width()), th = float(texture.Height());
    // Pixels become fractions of the texture: a source starting at x = 32 and 16 wide in a
    // 64-pixel-wide texture runs from u = 0.5 to 0.75.
    const float u0 = source.x / tw, u1 = source.XMax() / tw;
    const float v0 = source.y / th, v1 = source.YMax() / th;
    const Vertex vertices[4] = {{destination.corners[0], cornerColors[0], {u0, v0}},
                                {destination.corners[1], cornerColors[1], {u1, v0}},
                                {destination.corners[2], cornerColors[2], {u1, v1}},
                                {destination.corners[3], cornerColors[3], {u0, v1}}};
    static constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
    Submit(handle, vertices, QUAD_INDICES, blend);
}

bool Renderer::DrawSteadyQuad(SDL_Texture* handle, const Texture& texture, const Rect& source,
                              const Quad& quad, Color tint, BlendMode blend) {
    // A false result here or below means the quad was not drawn and the caller must submit it.
    // With an empty clip the caller goes on to Submit, which drops it.
    if (!m_QuadCache || !m_FastPaths || ClipIsEmpty()) return false;
    const Vec2* c = quad.corners;
    for (int i = 0; i < 4; ++i) {
        if (!UsablePoint(c[i])) return false;
    }
    QuadShape shape;
    shape.texture = texture.Id();
    shape.version = texture.Version();
    int x = 0, y = 0;
    if (IsUprightRect(quad)) {
        // A stretched copy; its picture is exact only for a whole texture sampled linearly
        // (a nearest-sampled stretch blends with different rounding).
        if (!(source == texture.Bounds()) || texture.Filter() != TextureFilter::Linear)
            return false;
        // Whole pixels, truncated as the software renderer truncates a copy's rectangle.
        const SDL_Rect to{int(c[0].x), int(c[0].y), int(c[2].x - c[0].x), int(c[2].y - c[0].y)};
        // Position and size are truncated separately: a quad from x = 10.6 to 20.4 lands at 10
        // with width 9. One narrower than a pixel truncates to 0 and is left to the triangle path.
        if (to.w <= 0 || to.h <= 0) return false;
        if (to.w == texture.Width() && to.h == texture.Height()) return false;  // a plain blit
        // Within the output SDL stretches only the part a clip leaves, which differs from a
        // part of the whole stretch; past the output's edge it stretches the whole first.
        const bool inside =
            to.x >= 0 && to.y >= 0 && to.x + to.w <= m_OutputWidth && to.y + to.h <= m_OutputHeight;
        if (inside && !m_Clips.empty() && !Contains(WholePixels(m_Clips.back()), to)) return false;
        shape.size[0] = to.w;
        shape.size[1] = to.h;
        x = to.x;
        y = to.y;
    } else {
        if (IsAxisAligned(quad)) return false;
        // The picture's transparent surround would overwrite what is below.
        if (blend == BlendMode::Opaque) return false;
        // The software renderer truncates triangle corners to whole pixels.
        int px[4], py[4];
        for (int i = 0; i < 4; ++i) px[i] = int(c[i].x), py[i] = int(c[i].y);
        x = std::min({px[0], px[1], px[2], px[3]});
        y = std::min({py[0], py[1], py[2], py[3]});
        shape.triangles = true;
        // The box includes both its first and last pixel, hence the added 1: corners from x = 10
        // to x = 14 span 5 pixels.
        shape.size[0] = std::max({px[0], px[1], px[2], px[3]}) - x + 1;
        shape.size[1] = std::max({py[0], py[1], py[2], py[3]}) - y + 1;
        const float tw = float(texture.Width()), th = float(texture.Height());
        const float u0 = source.x / tw, u1 = source.XMax() / tw;
        const float v0 = source.y / th, v1 = source.YMax() / th;
        const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
        for (int i = 0; i < 4; ++i) {
            // Taken relative to the box, corners at 10 and 14 and corners at 110 and 114 both
            // become 0 and 4. The same shape moved by whole pixels therefore finds the same
            // picture.
            shape.corners[2 * i] = px[i] - x;
            shape.corners[2 * i + 1] = py[i] - y;
        }
        std::copy(std::begin(uv), std::end(uv), shape.uv);
    }
    // Tint and blend are passed beside the shape and not stored in it, so a quad that fades or
    // changes colour keeps using its picture.
    const SDL_Color color = ToSdl(tint);
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    FlushClear();
    if (!m_QuadCache->Draw(handle, shape, x, y, bytes, ToSdl(blend))) return false;
    ++m_Stats.drawCalls;
    // Reused quads are counted in drawCalls as well, so this number is a part of that total and
    // not an addition to it.
    ++m_Stats.reused;
    return true;
}

void Renderer::DrawTexture(const Texture& texture, const Rect& destination, Color tint) {
    DrawTexture(texture, texture.Bounds(),
                Quad::FromRect(destination.x, destination.y, destination.w, destination.h), tint);
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, BlendMode blend) {
    // Without indices the vertices are taken three at a time in their own order. An empty list
    // passes this test and is dropped later by Submit.
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    if (count % 3 != 0) {
        Log::Error("Renderer: a triangle list of " + std::to_string(count) +
                   " corners is not whole triangles; not drawn");
        return;
    }
    // A single bad index refuses the whole list before anything is drawn, so a mesh does not
    // appear in part. The negative test comes first because the cast would turn -1 into a huge
    // unsigned value.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Log::Error("Renderer: a triangle index points outside the vertices; not drawn");
            return;
        }
    }
    SDL_Texture* handle = nullptr;
    // A null texture means colour only. A texture that is given but is empty or cannot be uploaded
    // draws nothing, so a failed picture does not show up as a plain coloured shape.
    if (texture != nullptr) {
        if (texture->IsEmpty()) return;
        handle = Upload(*texture);
        if (handle == nullptr) return;
        // A picture's quad (a UI image) is a textured quad like any other.
        Quad quad;
        if (IsWholeTextureQuad(vertices, indices, quad) &&
            DrawSteadyQuad(handle, *texture, texture->Bounds(), quad, vertices[0].color, blend)) {
            return;
        }
    }
    Submit(handle, vertices, indices, blend);
}

void Renderer::FillRect(const Rect& rect, Color color, BlendMode blend) {
    FillQuad(Quad::FromRect(rect.x, rect.y, rect.w, rect.h), color, blend);
}

void Renderer::FillQuad(const Quad& quad, Color color, BlendMode blend) {
    // When the fast fill refuses it has changed neither the output nor SDL's state, so the
    // triangles below start from the same position.
    if (FillWholePixelRect(quad, color, blend)) return;
    const Vertex vertices[4] = {{quad.corners[0], color, {}},
                                {quad.corners[1], color, {}},
                                {quad.corners[2], color, {}},
                                {quad.corners[3], color, {}}};
    static constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
    Submit(nullptr, vertices, QUAD_INDICES, blend);
}

bool Renderer::FillWholePixelRect(const Quad& quad, Color color, BlendMode blend) {
    if (!m_Software || !m_FastPaths || ClipIsEmpty() || !IsUprightRect(quad)) return false;
    const Vec2 a = quad.corners[0], b = quad.corners[2];
    // Checking two opposite corners is enough, since an upright rectangle shares their coordinates
    // with the other two. Fractional edges go to the triangle path, which receives them unrounded.
    if (!UsablePoint(a) || !UsablePoint(b) || !IsWholePixel(a) || !IsWholePixel(b)) return false;
    const SDL_Color c = ToSdl(color);
    // The software renderer blends untextured triangles whatever the mode, so a plain fill is
    // the same only for alpha blending, and for an opaque colour in any mode but additive.
    if (blend == BlendMode::Additive || (blend == BlendMode::Opaque && c.a != 255)) return false;
    const SDL_Rect rect{int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
    // An opaque fill of the whole output leaves nothing of the clear to see.
    const bool whole = m_Clips.empty() && c.a == 255 && rect.x <= 0 && rect.y <= 0 &&
                       rect.x + rect.w >= m_OutputWidth && rect.y + rect.h >= m_OutputHeight;
    // The clear can be dropped because this fill writes every pixel. With a clip pushed, the
    // pixels outside it would keep their old content, which is why the test above asks for an
    // empty stack.
    if (whole) {
        m_ClearPending = false;
    } else {
        FlushClear();
    }
    SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    // An opaque colour blended is the colour itself: a straight fill.
    SDL_SetRenderDrawBlendMode(m_Renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(m_Renderer, &rect);
    ++m_Stats.drawCalls;
    return true;
}

void Renderer::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = (to - from).Normalized();
    // Without a direction there is no side to widen towards. The width test is negated so that a
    // NaN width is refused along with zero and negative ones.
    if (along.SqrLength() == 0.0f || !(width > 0.0f)) return;
    // The direction turned by a quarter and scaled to half the width. From (0, 0) to (10, 0) with
    // width 4 the side is (0, 2), so the quad covers y from -2 to 2 and ends exactly at the two
    // points.
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    FillQuad({{from + side, to + side, to - side, from - side}}, color);
}

void Renderer::PushClip(const Rect& rect) {
    const Rect full{0, 0, float(m_OutputWidth), float(m_OutputHeight)};
    const Rect outer = m_Clips.empty() ? full : m_Clips.back();
    // Storing the overlap means an inner clip can only narrow the outer one: x from 0 to 100, then
    // from 50 to 200, leaves 50 to 100. PopClip can then go back to the outer clip without
    // recomputing it.
    m_Clips.push_back(Intersect(outer, rect));
    ApplyClip();
}

void Renderer::PopClip() {
    if (m_Clips.empty()) {
        Log::Warning("Renderer: PopClip without a matching PushClip");
        return;
    }
    m_Clips.pop_back();
    ApplyClip();
}

std::optional<Rect> Renderer::CurrentClip() const {
    if (m_Clips.empty()) return std::nullopt;
    return m_Clips.back();
}

bool Renderer::ClipIsEmpty() const {
    return !m_Clips.empty() && (m_Clips.back().w <= 0.0f || m_Clips.back().h <= 0.0f);
}

void Renderer::ApplyClip() {
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const SDL_Rect r = WholePixels(m_Clips.back());
    SDL_RenderSetClipRect(m_Renderer, &r);
}

SDL_Texture* Renderer::Upload(const Texture& texture) {
    auto it = m_Cache.find(texture.Id());
    // The id finds the entry and the version tells whether its pixels are current. For a texture
    // the device refused, the handle returned here is null, so callers have to test it.
    if (it != m_Cache.end() && it->second.version == texture.Version()) return it->second.handle;

    const int w = texture.Width(), h = texture.Height();
    // An SDL texture keeps the size it was created with, so a new size needs a new one. Changed
    // pixels at the same size are written into the existing handle.
    if (it != m_Cache.end() && it->second.handle &&
        (it->second.width != w || it->second.height != h)) {
        SDL_DestroyTexture(it->second.handle);
        it->second.handle = nullptr;
    }
    if (it == m_Cache.end()) {
        // The life token lets SweepCache notice that the Texture is gone without the cache keeping
        // it alive.
        it = m_Cache.emplace(texture.Id(), CachedTexture{texture.LifeToken()}).first;
    }
    CachedTexture& cached = it->second;
    // Remember the version even on failure so a texture the device refuses is reported once,
    // not every frame.
    cached.version = texture.Version();
    if (cached.handle == nullptr) {
        cached.handle =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (cached.handle == nullptr) {
            Log::Error("Renderer: cannot upload a " + std::to_string(w) + "x" + std::to_string(h) +
                       " texture (" + SDL_GetError() + ")");
            return nullptr;
        }
        cached.width = w;
        cached.height = h;
    }
    const std::vector<std::uint32_t> pixels = DevicePixels(texture);
    // The last argument is the length of a row in bytes, four for each packed pixel.
    SDL_UpdateTexture(cached.handle, nullptr, pixels.data(), w * 4);
    SDL_SetTextureScaleMode(cached.handle, texture.Filter() == TextureFilter::Nearest
                                               ? SDL_ScaleModeNearest
                                               : SDL_ScaleModeLinear);
    ++m_Stats.uploads;
    return cached.handle;
}

void Renderer::Submit(SDL_Texture* handle, std::span<const Vertex> vertices,
                      std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || ClipIsEmpty()) return;
    std::vector<SDL_Vertex> native;
    native.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        // One unusable point drops the whole list, not just its own triangle. This happens before
        // the clear is flushed or any SDL state is set.
        if (!UsablePoint(v.position)) return;  // a broken transform; nothing sensible to draw
        native.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    FlushClear();
    const SDL_BlendMode mode = ToSdl(blend);
    // SDL reads the blend mode from the texture for textured geometry and from the renderer for
    // plain geometry. Both remember the last value, and a cached handle is shared by many draws,
    // so the mode is set again for each submission.
    if (handle) {
        SDL_SetTextureBlendMode(handle, mode);
    } else {
        SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    }
    SDL_RenderGeometry(m_Renderer, handle, native.data(), int(native.size()),
                       indices.empty() ? nullptr : indices.data(), int(indices.size()));
    ++m_Stats.drawCalls;
}

// Handles are freed here and not at the moment a Texture dies, so one dropped in the middle of a
// frame keeps its device copy until the frame has been presented. Erasing returns the next
// iterator, so the loop advances by itself only when an entry stays.
void Renderer::SweepCache() {
    for (auto it = m_Cache.begin(); it != m_Cache.end();) {
        if (it->second.life.expired()) {
            if (it->second.handle) SDL_DestroyTexture(it->second.handle);
            it = m_Cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace vyr
