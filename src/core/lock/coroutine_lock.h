#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "core/async/task.h"
#include "core/components/component.h"
#include "core/components/instance.h"

namespace OrvModel {

/// The hold on one key. Disposing it lets the next routine in, inside that call.
class CoroutineLock final : public Component {
public:
    void Awake(std::int64_t lockedKey) { key = lockedKey; }
    std::int64_t Key() const { return key; }

private:
    void OnDispose() override;

    std::int64_t key = 0;
};

/// What the holder keeps. Locks are pooled, so the object may be another routine's by the time of a second
/// `Dispose`; through this, that call does nothing.
class HeldLock : public Ref<CoroutineLock> {
public:
    using Ref::Ref;

    void Dispose() const;
};

/// The routines that wait for one key, first come first. The lock component owns it while the key is held.
class LockQueue final : public Component {
public:
    using Waiter = OrvTaskCompletionSource<HeldLock>;

    void Enqueue(const Waiter& tcs) { queue.push_back(tcs); }
    /// Throws when nobody waits.
    Waiter Dequeue();
    std::size_t Count() const { return queue.size(); }

private:
    void OnDispose() override;

    std::deque<Waiter> queue;
};

/// Lets routines take turns by a key. It orders routines of the main thread, not threads. Disposing it frees
/// the routines that still wait.
class CoroutineLockComponent final : public Component, public WithInstance<CoroutineLockComponent> {
public:
    void Awake() { SetInstance(this); }

    /// Complete at once when nobody holds the key.
    OrvTask<HeldLock> Wait(std::int64_t key);

    /// Hands the key to the first routine that waits for it, or frees it.
    void Notify(std::int64_t key);

private:
    void OnDispose() override;

    std::unordered_map<std::int64_t, std::shared_ptr<LockQueue>> lockQueues;
};

}  // namespace OrvModel
