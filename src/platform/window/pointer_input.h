#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/device/pointer.h"

union SDL_Event;

namespace platform {

/// How the picture lies in the window.
struct WindowLayout {
    /// The window in the units of the mouse, which on a dense screen are larger than pixels.
    engine::Vec2 points{1};
    engine::Vec2 pixels{1};
    /// In pixels from the top left.
    engine::Box picture;
};

/// Turns SDL's mouse and touch events into the engine's one pointer. Owned by the window.
class PointerInput {
public:
    /// Ignores events of other kinds, and presses on the bars beside the picture.
    void Handle(const SDL_Event& event, const WindowLayout& layout, engine::Pointer& pointer);

private:
    void HandleFinger(const SDL_Event& event, const WindowLayout& layout, engine::Pointer& pointer);

    /// The finger that holds the pointer.
    std::optional<std::int64_t> finger_;
};

}  // namespace platform
