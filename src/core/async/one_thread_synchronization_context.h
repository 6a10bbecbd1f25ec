#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace OrvModel {

/// The only way for other threads to reach the game: what they post runs on the main thread at the start of
/// the next frame. It lasts for the run; whoever starts a thread hands it the reference and joins it at quit.
class OneThreadSynchronizationContext {
public:
    /// Main thread only.
    static OneThreadSynchronizationContext& Instance();

    /// From any thread. On the main thread the action runs before this returns.
    void Post(std::function<void()> action);

    template <class Callback, class State>
    void Post(Callback callback, State state) {
        Post([callback = std::move(callback), state = std::move(state)]() mutable { callback(state); });
    }

    /// Runs what was posted, in order. An action that throws leaves the rest for the next call.
    void Update();

private:
    const std::thread::id mainThreadId = std::this_thread::get_id();
    std::mutex mutex_;
    std::deque<std::function<void()>> queue;
};

}  // namespace OrvModel
