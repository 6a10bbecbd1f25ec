/*
 * Draws a list with the ordinary renderer onto a surface in memory and returns the halved copy.
 */
#include "platform/draw/offscreen.h"

#include <SDL.h>

namespace platform {
namespace {

Owned<SDL_Surface> NewSurface(glm::ivec2 size) {
    constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_RGB888;
    return Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, SDL_BITSPERPIXEL(kFormat), kFormat),
               "cannot create a surface");
}

}  // namespace

// The surface, the SDL renderer on it and the `Renderer` each need the one before, so their
// declaration order matters, for destruction too.
Offscreen::Offscreen(engine::Vec2 size, std::shared_ptr<Font> font)
    : surface_(NewSurface(glm::ivec2(size) * 2)),
      target_(Own(SDL_CreateSoftwareRenderer(surface_.get()), "cannot create a software renderer")),
      renderer_(*target_, std::move(font)) {}

Bitmap Offscreen::Draw(const engine::DrawList& list) {
    renderer_.Draw(list, {engine::Vec2(0), engine::Vec2(surface_->w, surface_->h)});
    // SDL may still hold queued commands; the surface is complete only after this.
    SDL_RenderFlush(target_.get());
    return Bitmap(*surface_, {0, 0, surface_->w, surface_->h}).Halved();
}

}  // namespace platform
