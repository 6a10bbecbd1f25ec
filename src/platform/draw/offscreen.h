#pragma once

#include <memory>

#include "platform/draw/bitmap.h"
#include "platform/draw/renderer.h"

namespace platform {

/// A screen in memory, for screenshots; it needs no display. SDL's software renderer neither filters what it
/// turns nor smooths edges, so the picture is drawn at twice its size and then halved. Like its `Renderer`,
/// it must not outlive the engine whose lists it has drawn.
class Offscreen {
public:
    Offscreen(engine::Vec2 size, std::shared_ptr<Font> font);

    Bitmap Draw(const engine::DrawList& list);
    RenderCounters Counters() const { return renderer_.Counters(); }

private:
    Owned<SDL_Surface> surface_;
    Owned<SDL_Renderer> target_;
    Renderer renderer_;
};

}  // namespace platform
