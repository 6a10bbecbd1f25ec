#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/draw_list.h"
#include "platform/draw/renderer.h"
#include "platform/sdl_handles.h"

namespace engine {
class Engine;
}

namespace bench {

/// A visible window of the game's size, drawn the way the game's own window draws, but without waiting for
/// the display's refresh, so that a frame costs what it costs. It needs a display.
class Window {
public:
    explicit Window(std::shared_ptr<platform::Font> font);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Paints the engine's scene, draws it and shows it.
    void Show(engine::Engine& engine);
    /// Paints and draws, leaving the picture to be shown.
    void Draw(engine::Engine& engine);
    void Present();

    platform::Renderer& Renderer() { return *renderer_; }
    SDL_Renderer& Target() { return *target_; }
    /// SDL's name for the way it draws, such as "opengl" or "software".
    std::string DriverName() const;

private:
    platform::Subsystem video_;
    platform::Owned<SDL_Window> window_;
    platform::Owned<SDL_Renderer> target_;
    std::optional<platform::Renderer> renderer_;
    engine::DrawList list_;
};

/// Why a window cannot be opened here, or nothing when it can.
std::optional<std::string> NoDisplay();

}  // namespace bench
