#pragma once

#include <deque>

#include "engine/base/math.h"

namespace engine {

/// The primary pointer: the mouse, or the first finger down. The platform queues what happens to it, and each
/// frame takes in at most one press or release, so that even the quickest tap is seen as both.
/// Positions are screen pixels from the bottom left.
class Pointer {
public:
    void QueueMove(Vec2 position) { queue_.push_back({Kind::Move, position}); }
    void QueuePress(Vec2 position) { queue_.push_back({Kind::Press, position}); }
    void QueueRelease(Vec2 position) { queue_.push_back({Kind::Release, position}); }
    /// Notches of the wheel; away from the player is positive.
    void QueueWheel(Vec2 notches) { queue_.push_back({Kind::Wheel, notches}); }

    void BeginFrame();

    Vec2 Position() const { return position_; }
    bool WasPressed() const { return pressed_; }
    bool IsHeld() const { return held_; }
    bool WasReleased() const { return released_; }
    Vec2 Wheel() const { return wheel_; }

    /// With multi-touch on, a further finger takes the pointer over; with it off, it is ignored.
    bool multiTouchEnabled = true;

private:
    enum class Kind { Move, Press, Release, Wheel };
    struct Event {
        Kind kind;
        Vec2 value;
    };

    std::deque<Event> queue_;
    Vec2 position_{0};
    Vec2 wheel_{0};
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
};

Pointer& GetPointer();

}  // namespace engine
