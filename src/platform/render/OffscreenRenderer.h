#pragma once

#include <memory>

#include "platform/render/Renderer.h"

struct SDL_Surface;

namespace vyr {

/// A renderer that draws into memory with SDL's software renderer: it needs no display and no
/// video driver at all, so headless runs, tests and screenshots use it. Frames stay readable
/// after `EndFrame` (`ReadPixels`, `SavePng`).
class OffscreenRenderer : public Renderer {
public:
    /// An output of width x height pixels. A non-positive or oversized side (see
    /// `Texture::MAX_SIZE`) logs an error and returns null.
    static std::unique_ptr<OffscreenRenderer> Create(int width = 540, int height = 960);
    ~OffscreenRenderer() override;

private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* m_Surface = nullptr;
};

}  // namespace vyr
