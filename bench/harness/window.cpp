/*
 * Opens an SDL window for the benchmarks and draws an engine's scene in it. A frame passes from
 * the engine into the draw list, through the renderer to the SDL target, and appears only at the
 * present step.
 */
#include "harness/window.h"

#include <SDL.h>

#include "engine/engine.h"

namespace bench {
namespace {

platform::Subsystem StartVideo() {
    // SDL tries the names left to right, x11 first. At default priority the hint yields to an
    // SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    return {SDL_INIT_VIDEO, "cannot open a window"};
}

}  // namespace

// Each member needs the one before it: video, window, SDL renderer. Flags of 0 do not ask for
// vsync.
Window::Window(std::shared_ptr<platform::Font> font)
    : video_(StartVideo()),
      window_(platform::Own(SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             static_cast<int>(engine::kDesignSize.x),
                                             static_cast<int>(engine::kDesignSize.y), SDL_WINDOW_SHOWN),
                            "cannot open a window")),
      target_(platform::Own(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")) {
    renderer_.emplace(*target_, std::move(font));
}

Window::~Window() {
    // The renderer's textures go before the SDL renderer that made them.
    renderer_.reset();
}

void Window::Show(engine::Engine& engine) {
    Draw(engine);
    Present();
}

void Window::Draw(engine::Engine& engine) {
    engine.Paint(list_);
    renderer_->Draw(list_, {engine::Vec2(0), engine::kDesignSize});
}

void Window::Present() {
    SDL_RenderPresent(target_.get());
}

std::string Window::DriverName() const {
    SDL_RendererInfo info{};
    // If the query fails, the zeroed struct keeps a null name and "unknown" is returned.
    SDL_GetRendererInfo(target_.get(), &info);
    return info.name != nullptr ? info.name : "unknown";
}

std::optional<std::string> NoDisplay() {
    try {
        const platform::Subsystem video = StartVideo();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace bench
