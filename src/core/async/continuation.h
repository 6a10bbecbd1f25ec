#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <utility>

namespace OrvModel {

/// What goes on when a task completes: a paused routine, or a plain callback.
///
/// It is the only owner of a paused routine's frame. Dropped without being run, it frees the frame, so a
/// routine that can never resume does not leak.
class Continuation {
public:
    Continuation() = default;
    explicit Continuation(std::coroutine_handle<> frame) : frame_(frame) {}
    template <std::invocable Callback>
    requires(!std::convertible_to<Callback, std::coroutine_handle<>>) Continuation(Callback callback)
        : callback_(std::move(callback)) {}

    Continuation(Continuation&& other) noexcept { Swap(other); }
    Continuation& operator=(Continuation other) noexcept {
        Swap(other);
        return *this;
    }
    ~Continuation() {
        if (frame_) {
            Free(frame_);
        }
    }

    /// Runs it, if there is one. It is empty from before the run, so the run may set or destroy it.
    void Run() {
        if (frame_) {
            std::exchange(frame_, nullptr).resume();
        } else if (callback_) {
            std::exchange(callback_, nullptr)();
        }
    }

private:
    static void Free(std::coroutine_handle<> frame);

    void Swap(Continuation& other) noexcept {
        std::swap(frame_, other.frame_);
        callback_.swap(other.callback_);
    }

    std::coroutine_handle<> frame_;
    std::function<void()> callback_;
};

}  // namespace OrvModel
