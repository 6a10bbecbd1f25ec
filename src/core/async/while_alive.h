#pragma once

#include <concepts>
#include <coroutine>

#include "core/async/task.h"
#include "core/components/component.h"
#include "engine/base/handle.h"

namespace OrvModel {
namespace detail {

/// Awaiting it frees the routine, and with it those that wait for it.
struct Abandon : std::suspend_always {
    void await_suspend(std::coroutine_handle<> frame) const { const Continuation dropped(frame); }
};

template <class Owner, class T>
OrvTask<T> PassOnWhileAlive(Owner owner, OrvTask<T> task) {
    try {
        co_await task;
    } catch (...) {
        // The task keeps its failure, which is rethrown below.
    }
    if (!owner) {
        Abandon abandon;
        co_await abandon;
    }
    co_return task.GetResult();
}

}  // namespace detail

/// The task's outcome if its owner is still there by then. If not, the awaiting routine is freed and never
/// resumed, so after `co_await WhileAlive(this, task);` it is safe to use `this`.
///
/// The owner is a pointer to a component, a behaviour or a scene object, or a `Ref` or a `Handle`. A pooled
/// component that has been handed out again counts as gone.
template <class Owner, class T>
OrvTask<T> WhileAlive(const Owner& owner, OrvTask<T> task) {
    if constexpr (std::convertible_to<Owner, Component*>) {
        return detail::PassOnWhileAlive(Ref<Component>(owner), std::move(task));
    } else if constexpr (std::convertible_to<Owner, const engine::Tracked*>) {
        return detail::PassOnWhileAlive(engine::Handle<const engine::Tracked>(owner), std::move(task));
    } else {
        static_assert(
            requires { owner.Get(); }, "the owner must be something that knows when it is gone");
        return detail::PassOnWhileAlive(owner, std::move(task));
    }
}

}  // namespace OrvModel
