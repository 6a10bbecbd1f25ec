/*
 * Replays queued pointer events into one frame's state, leaving those after a press or release for
 * later frames.
 */
#include "engine/device/pointer.h"

namespace engine {

void Pointer::BeginFrame() {
    pressed_ = false;
    released_ = false;
    wheel_ = Vec2(0);
    while (!queue_.empty() && !pressed_ && !released_) {
        const Event event = queue_.front();
        queue_.pop_front();
        if (event.kind == Kind::Wheel) {
            wheel_ += event.value;
            continue;
        }
        position_ = event.value;
        // A press while held, or a release while not, only moves the pointer.
        pressed_ = event.kind == Kind::Press && !held_;
        released_ = event.kind == Kind::Release && held_;
        held_ = (held_ || pressed_) && !released_;
    }
}

}  // namespace engine
