#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace vyr {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > Texture::MAX_SIZE || height > Texture::MAX_SIZE) {
        Log::Error("OffscreenRenderer: refused the output size " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    // A software renderer on a memory surface needs no video driver, so it works with no
    // display at all.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("OffscreenRenderer: cannot make the output surface (") +
                   SDL_GetError() + ")");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("OffscreenRenderer: cannot make a software renderer (") +
                   SDL_GetError() + ")");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : Renderer(renderer), m_Surface(surface) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it goes first.
    ReleaseDevice();
    SDL_FreeSurface(m_Surface);
}

}  // namespace vyr
