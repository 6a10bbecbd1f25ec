/*
 * Ties SDL's objects and subsystems to C++ lifetimes and turns SDL's failures into exceptions.
 */
#include "platform/sdl_handles.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace platform {

void SdlRelease::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlRelease::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlRelease::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Subsystem::Subsystem(std::uint32_t flag, std::string_view failure) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) {
        // A constructor that throws gets no destructor call, so SDL_QuitSubSystem runs only for a
        // start that succeeded. SDL counts the starts, so another holder of the same subsystem
        // keeps it running.
        ThrowSdlError(failure);
    }
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag_);
}

}  // namespace platform
