#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vyr {

class QuadCache;
class Scene;

/// Counters of the current frame, reset by `BeginFrame`.
struct RenderStats {
    int drawCalls = 0;  ///< geometry submissions
    int uploads = 0;    ///< textures sent to the device (first draw or after a change)
    int drawables = 0;  ///< world drawables drawn, summed over cameras
    int reused = 0;     ///< draws served by a resampled picture (see `SetFastPathsEnabled`)
};

/// Draws into an output of pixels (y down, origin top-left) through an SDL renderer: the world
/// as seen by the scene's cameras, and screen-space overlays (the UI) in output pixels. Made
/// by `WindowRenderer::Create` or `OffscreenRenderer::Create`. A frame is
/// `BeginFrame(clear)`, `DrawWorld(scene)`, any overlay draws, `EndFrame()`; drawing calls
/// belong between BeginFrame and EndFrame. Textures are uploaded here lazily and dropped once
/// the texture is gone. Main thread only; not copyable.
class Renderer {
public:
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    /// Output size in pixels (the drawable size of a window, which is larger than the window
    /// on a high-DPI display).
    Vec2 OutputSize() const;
    int OutputWidth() const { return m_OutputWidth; }
    int OutputHeight() const { return m_OutputHeight; }

    /// Whether this renderer keeps `Screen`'s size equal to its output (on by default). Turn
    /// it off for an extra renderer (a thumbnail) that must not change what the game sees.
    bool DrivesScreen() const { return m_DrivesScreen; }
    void SetDrivesScreen(bool drives);

    /// Starts a frame: refreshes the output size, clears to `clearColor`, resets the clip
    /// stack and the counters.
    void BeginFrame(Color clearColor = Color::Black());
    /// Draws the scene's active, enabled drawables through each active, enabled camera in
    /// depth order (see `Camera`, `Drawable`). A scene without a camera draws nothing and
    /// logs a warning once per renderer.
    void DrawWorld(const Scene& scene);
    /// The same for the cameras marked `overUi`, which `DrawWorld` leaves out: call after the
    /// UI. Nothing (and no warning) when there is none.
    void DrawWorldOverUi(const Scene& scene);
    /// Ends the frame: a window presents it; offscreen the pixels stay readable. Drops the
    /// device copies of textures that no longer exist.
    void EndFrame();

    /// The current output pixels as a straight-alpha RGBA texture. Offscreen: any time after
    /// drawing. In a window: before `EndFrame` (the shown buffer is not readable afterwards).
    std::shared_ptr<Texture> ReadPixels();
    /// Writes the output as a PNG (see ReadPixels for when); false with an error log on
    /// failure.
    bool SavePng(const std::string& path);

    /// Draws the `source` rectangle of `texture` (texture pixels, y down) onto `destination`
    /// (output pixels), multiplied by `tint`. An empty texture or source draws nothing.
    void DrawTexture(const Texture& texture, const Rect& source, const Quad& destination,
                     Color tint = Color::White(), BlendMode blend = BlendMode::Alpha);
    /// As above with one colour per corner (same corner order as `Quad`), blended across.
    void DrawTexture(const Texture& texture, const Rect& source, const Quad& destination,
                     const Color (&cornerColors)[4], BlendMode blend = BlendMode::Alpha);
    /// The whole texture stretched over an axis-aligned rectangle of output pixels.
    void DrawTexture(const Texture& texture, const Rect& destination, Color tint = Color::White());
    /// A free triangle mesh (three vertices per triangle, or `indices` into `vertices`),
    /// textured when `texture` is given. Used for radial fills and particle batches. Index
    /// lists whose length is not a multiple of three, or that point outside the vertices, are
    /// refused with an error log.
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices = {}, BlendMode blend = BlendMode::Alpha);
    /// A rectangle or quad of one colour.
    void FillRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Alpha);
    void FillQuad(const Quad& quad, Color color, BlendMode blend = BlendMode::Alpha);
    /// A straight line `width` pixels thick.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);

    /// Restricts drawing to `rect` (output pixels) intersected with the current clip, until
    /// the matching `PopClip`. Popping more than was pushed logs a warning.
    void PushClip(const Rect& rect);
    void PopClip();
    /// The active clip, or nothing when the whole output is drawable.
    std::optional<Rect> CurrentClip() const;

    /// Whether a software renderer takes its shortcuts (on by default; an accelerated renderer
    /// has none): fills of whole-pixel rectangles as plain fills, and textured quads drawn the
    /// same way in consecutive frames from a resampled picture of their own (see `QuadCache`).
    /// Off sends every quad through SDL's triangle geometry, the reference the shortcuts are
    /// compared with: the same pixels, within 2/255 of blending rounding.
    void SetFastPathsEnabled(bool enabled);
    bool FastPathsEnabled() const { return m_FastPaths; }
    /// Resampled pictures currently held (always 0 on an accelerated renderer).
    std::size_t CachedPictureCount() const;

    const RenderStats& Stats() const { return m_Stats; }
    /// Textures currently held on the device.
    std::size_t CachedTextureCount() const { return m_Cache.size(); }
    /// The SDL renderer, for facilities that need a raw call; owned by this object. The frame's
    /// clear has happened by the time it returns.
    SDL_Renderer* Native() const;

protected:
    /// Takes ownership of `renderer` (not null).
    explicit Renderer(SDL_Renderer* renderer);
    /// Shows the finished frame (window only).
    virtual void Present() {}
    /// Re-reads the output size from SDL.
    void RefreshOutputSize();
    /// Drops every device texture and destroys the SDL renderer; subclasses call it before
    /// freeing what the renderer draws into.
    void ReleaseDevice();

private:
    void DrawCameras(const Scene& scene, bool overUi);
    struct CachedTexture {
        std::weak_ptr<const void> life;
        SDL_Texture* handle = nullptr;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
    };
    SDL_Texture* Upload(const Texture& texture);
    void DrawTexturedQuad(const Texture& texture, const Rect& source, const Quad& destination,
                          const Color (&cornerColors)[4], BlendMode blend);
    bool DrawSteadyQuad(SDL_Texture* handle, const Texture& texture, const Rect& source,
                        const Quad& quad, Color tint, BlendMode blend);
    bool FillWholePixelRect(const Quad& quad, Color color, BlendMode blend);
    bool ClipIsEmpty() const;
    /// Carries out the clear that BeginFrame asked for, before anything else touches pixels.
    void FlushClear() const;
    void ApplyClip();
    void Submit(SDL_Texture* handle, std::span<const Vertex> vertices, std::span<const int> indices,
                BlendMode blend);
    void SweepCache();

    SDL_Renderer* m_Renderer = nullptr;
    int m_OutputWidth = 0;
    int m_OutputHeight = 0;
    bool m_DrivesScreen = true;
    bool m_WarnedNoCamera = false;
    bool m_Software = false;
    bool m_FastPaths = true;
    // The clear waits for the first drawing, which may be a fill of the whole output that
    // makes it needless. Mutable: a raw caller of Native() must find the frame cleared.
    mutable bool m_ClearPending = false;
    mutable std::uint8_t m_ClearColor[4] = {};
    std::unique_ptr<QuadCache> m_QuadCache;
    std::vector<Rect> m_Clips;
    std::unordered_map<std::uint64_t, CachedTexture> m_Cache;
    RenderStats m_Stats;
};

}  // namespace vyr
