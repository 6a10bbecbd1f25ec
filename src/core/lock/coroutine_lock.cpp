#include "core/lock/coroutine_lock.h"

#include <utility>

#include "core/components/component_factory.h"
#include "core/errors.h"

namespace OrvModel {
namespace {

HeldLock NewLock(std::int64_t key) {
    return ComponentFactory::Create<CoroutineLock>(FromPool::Yes, key);
}

}  // namespace

void CoroutineLock::OnDispose() {
    if (const auto locks = CoroutineLockComponent::Instance()) {
        locks->Notify(key);
    }
}

void HeldLock::Dispose() const {
    if (CoroutineLock* lock = Get()) {
        lock->Dispose();
    }
}

LockQueue::Waiter LockQueue::Dequeue() {
    if (queue.empty()) {
        throw InvalidOperationError("The queue is empty.");
    }
    const Waiter first = queue.front();
    queue.pop_front();
    return first;
}

void LockQueue::OnDispose() {
    queue.clear();
}

OrvTask<HeldLock> CoroutineLockComponent::Wait(std::int64_t key) {
    if (const auto held = lockQueues.find(key); held != lockQueues.end()) {
        const LockQueue::Waiter tcs;
        held->second->Enqueue(tcs);
        return tcs.Task();
    }
    lockQueues.emplace(key, ComponentFactory::Create<LockQueue>(FromPool::Yes));
    return OrvTask<HeldLock>::FromResult(NewLock(key));
}

void CoroutineLockComponent::Notify(std::int64_t key) {
    const auto held = lockQueues.find(key);
    if (held == lockQueues.end()) {
        Log::Error("CoroutineLockComponent Notify not found queue: {0}", key);
        return;
    }
    const std::shared_ptr<LockQueue> waiting = held->second;
    if (waiting->Count() > 0) {
        waiting->Dequeue().SetResult(NewLock(key));
        return;
    }
    lockQueues.erase(held);
    waiting->Dispose();
}

void CoroutineLockComponent::OnDispose() {
    for (const auto& [key, waiting] : std::exchange(lockQueues, {})) {
        waiting->Dispose();
    }
    SetInstance(nullptr);
}

}  // namespace OrvModel
