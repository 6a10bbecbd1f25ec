#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/draw_list.h"
#include "platform/draw/renderer.h"
#include "platform/window/pointer_input.h"

namespace engine {
class Engine;
}

namespace platform {

/// The least that the game lays out; the window cannot be made smaller.
inline constexpr glm::ivec2 kSmallestWindow{180, 320};

/// The game's window and its frame loop, for one run. It stays hidden until `Run`, so a start that fails
/// shows nothing.
class Window {
public:
    /// Without a size it is as large a portrait as suits the desktop. Throws when there is no display.
    Window(std::optional<engine::Vec2> size, std::shared_ptr<Font> font);

    void SetIcon(const engine::Sprite& icon);
    /// The size in pixels of the picture, which is the engine's screen.
    engine::Vec2 ScreenSize() const { return layout_.picture.Size(); }

    /// Runs frames until the game asks to quit, the window is closed, or SIGINT or SIGTERM arrives.
    /// `afterFirstFrame` is called once, after the first frame, for work that the first frame need not wait
    /// for.
    void Run(engine::Engine& engine, const std::function<void()>& afterFirstFrame = {});

private:
    /// False when it is time to quit.
    bool TakeEvents();
    void Measure();
    void Draw(engine::Engine& engine);

    Subsystem video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> target_;
    Renderer renderer_;
    WindowLayout layout_;
    PointerInput input_;
    engine::DrawList list_;
    bool hasShownFrame_ = false;
};

/// Waits until the player has dismissed the message. Does nothing without a display.
void ShowErrorBox(const std::string& message);

}  // namespace platform
