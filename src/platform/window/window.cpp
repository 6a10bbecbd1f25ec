/*
 * Opens the window and runs the frame loop: each round takes the waiting events, steps the engine
 * by the time that has passed, draws if the window can be seen, and sleeps until the next frame is
 * due. Measure keeps layout_ in step with the window, and that one layout decides the engine's
 * screen size, where the picture is drawn and how the pointer is mapped. The video subsystem, the
 * window and the SDL renderer are made in that order, as each needs the one before, and are
 * released in reverse.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "platform/quiet_probe.h"
#include "platform/screen_size.h"

namespace platform {
namespace {

using engine::Vec2;

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9F;
constexpr float kIconSide = 256;
constexpr const char* kNoDisplay = "cannot open a window: there is no display";

Subsystem StartVideo() {
    // The hints come before the start, because SDL picks its video driver during it. The first
    // keeps a touch from also arriving as mouse events, since PointerInput reads the finger events
    // itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would seem to hang.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    // The returned Subsystem is built before this goes out of scope, so the whole search for a
    // driver runs silenced.
    const QuietProbe quiet;
    return {SDL_INIT_VIDEO, kNoDisplay};
}

Vec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return engine::kDesignSize;
    }
    // The tighter side sets the scale, which keeps the shape of the design: room for 1.5 times its
    // width but 1.2 times its height gives a window of 1.2 times the design.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / engine::kDesignSize;
    return engine::kDesignSize * std::min(room.x, room.y);
}

Owned<SDL_Window> NewWindow(glm::ivec2 size) {
    Owned<SDL_Window> window =
        Own(SDL_CreateWindow(std::string(engine::kProductName).c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
            "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

}  // namespace

Window::Window(std::optional<Vec2> size, std::shared_ptr<Font> font)
    : video_(StartVideo()),
      window_(NewWindow(size ? *size : SizeForDesktop())),
      target_(
          Own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window")),
      renderer_(*target_, std::move(font), UserRasterFolder()) {
    // Fills the layout now, so that ScreenSize has an answer before the first window event.
    Measure();
}

void Window::SetIcon(const engine::Sprite& icon) {
    // The width alone sets the scale: an icon 512 wide is rasterised at 0.5.
    const Raster raster = RasteriseSprite(icon, kIconSide / icon.Size().x);
    SDL_SetWindowIcon(window_.get(), raster.bitmap.View().get());
}

void Window::Run(engine::Engine& engine, const std::function<void()>& afterFirstFrame) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    SDL_ShowWindow(window_.get());
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    bool hasDoneFirstFrame = false;
    while (!engine.WantsToQuit() && TakeEvents()) {
        const Clock::time_point now = Clock::now();
        engine.SetScreenSize(ScreenSize());
        // exchange stores the new time and gives back the old one, so a slow round reaches the
        // engine as one long step. The engine is stepped even while the window is minimised.
        engine.Step(Seconds(now - std::exchange(lastFrame, now)).count());
        if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) {
            Draw(engine);
            if (!std::exchange(hasShownFrame_, true)) {
                engine::WriteLog(engine::LogLevel::Info, "the first frame is on the screen");
            }
        }
        // A window that starts minimised has shown nothing, but must not wait for it.
        if (afterFirstFrame && !std::exchange(hasDoneFirstFrame, true)) {
            afterFirstFrame();
        }
        // A late frame is not made up for with a burst of quick ones.
        const auto period =
            std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / engine::TargetFrameRate()));
        // At 60 frames a second the period is about 16.7 ms. After a round of 50 ms the planned
        // time has passed, so the current time replaces it, the sleep ends at once and the next
        // period counts from here. The rate is read in every round, so a change takes hold with
        // the next sleep.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

bool Window::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            // SDL reports the two signals in this way, too.
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                // Measures at once for any window event, so that pointer events later in the same
                // queue are mapped with the new layout.
                Measure();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // After a device reset SDL requires textures to be made again, so what the cache
                // holds is of no more use.
                renderer_.Clear();
                break;
            default:
                input_.Handle(event, layout_, engine::GetPointer());
        }
    }
    return true;
}

void Window::Measure() {
    glm::ivec2 points(1);
    glm::ivec2 pixels(1);
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    layout_ = {points, pixels, Letterbox(pixels)};
}

void Window::Draw(engine::Engine& engine) {
    engine::Guarded([&] { engine.Paint(list_); });
    renderer_.Draw(list_, layout_.picture);
    SDL_RenderPresent(target_.get());
}

// Needs no Window, so it can also report that none could be opened.
void ShowErrorBox(const std::string& message) {
    const QuietProbe quiet;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(engine::kProductName).c_str(), message.c_str(),
                             nullptr);
}

}  // namespace platform
