/*
 * Feeds mouse and touch events into one pointer, whose positions are in pixels from the bottom
 * left of the picture. Both kinds of event are first brought to fractions of the window, so that
 * they share one conversion. While a finger holds the pointer, mouse motion and buttons are
 * ignored; the wheel is not.
 */
#include "platform/window/pointer_input.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::Vec2;

/// `fraction` is of the window, from its top left.
Vec2 ToScreen(Vec2 fraction, const WindowLayout& layout) {
    // The y axis turns over here. With 1000 by 1600 pixels and a picture from x 50 to 950 over the
    // full height, the fraction (0.5, 0.25) is pixel (500, 400) and becomes (450, 1200).
    const Vec2 pixel = fraction * layout.pixels;
    return {pixel.x - layout.picture.min.x, layout.picture.max.y - pixel.y};
}

bool IsOnPicture(Vec2 position, const WindowLayout& layout) {
    return engine::Box{Vec2(0), layout.picture.Size()}.Contains(position);
}

}  // namespace

void PointerInput::Handle(const SDL_Event& event, const WindowLayout& layout, engine::Pointer& pointer) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!finger_) {
                pointer.QueueMove(ToScreen(Vec2(event.motion.x, event.motion.y) / layout.points, layout));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && !finger_) {
                const Vec2 position = ToScreen(Vec2(event.button.x, event.button.y) / layout.points, layout);
                // A release counts wherever it happens, so a drag that ends on a bar still lets
                // go.
                if (event.type == SDL_MOUSEBUTTONUP) {
                    pointer.QueueRelease(position);
                } else if (IsOnPicture(position, layout)) {
                    pointer.QueuePress(position);
                }
            }
            break;
        case SDL_MOUSEWHEEL:
            pointer.QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, layout, pointer);
            break;
        default:
            break;
    }
}

void PointerInput::HandleFinger(const SDL_Event& event, const WindowLayout& layout,
                                engine::Pointer& pointer) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vec2 position = ToScreen({touch.x, touch.y}, layout);
    if (event.type == SDL_FINGERDOWN) {
        // With multi-touch a later finger takes the pointer over without a release for the earlier
        // one, whose moves and lift are then dropped because its id no longer matches.
        if ((!finger_ || pointer.multiTouchEnabled) && IsOnPicture(position, layout)) {
            finger_ = touch.fingerId;
            pointer.QueuePress(position);
        }
    } else if (finger_ == touch.fingerId) {
        // An empty finger_ equals no id, so a finger that went down on a bar never gets here
        // unless it presses anew.
        if (event.type == SDL_FINGERUP) {
            finger_.reset();
            pointer.QueueRelease(position);
        } else {
            pointer.QueueMove(position);
        }
    }
}

}  // namespace platform
