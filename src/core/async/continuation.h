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

    // Moves touch the callback only when there is one: the usual continuation is a paused routine.
    Continuation(Continuation&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {
        if (other.callback_) {
            callback_.swap(other.callback_);
        }
    }
    /// What was here before is dropped, and a routine that it held is freed.
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Continuation dropped(std::move(*this));
            frame_ = std::exchange(other.frame_, nullptr);
            if (other.callback_) {
                callback_.swap(other.callback_);
            }
        }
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

    std::coroutine_handle<> frame_;
    std::function<void()> callback_;
};

}  // namespace OrvModel
