#include "core/async/one_thread_synchronization_context.h"

#include "engine/engine.h"

namespace OrvModel {

OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance() {
    return engine::PerRun<OneThreadSynchronizationContext>();
}

void OneThreadSynchronizationContext::Post(std::function<void()> action) {
    if (std::this_thread::get_id() == mainThreadId) {
        action();
        return;
    }
    const std::lock_guard lock(mutex_);
    queue.push_back(std::move(action));
}

void OneThreadSynchronizationContext::Update() {
    while (true) {
        std::unique_lock lock(mutex_);
        if (queue.empty()) {
            return;
        }
        const std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        action();
    }
}

}  // namespace OrvModel
