#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>

#include "core/async/block_pool.h"
#include "core/async/continuation.h"
#include "core/errors.h"
#include "core/log/log.h"

namespace OrvModel {

class AsyncOrvVoidMethodBuilder;

/// What a fire-and-forget routine returns. The routine starts inside the call; its failure is logged.
class OrvVoid {
public:
    using promise_type = AsyncOrvVoidMethodBuilder;

    /// There is nothing to wait for, so awaiting fails.
    struct Awaiter {
        bool IsCompleted() const { return true; }
        void GetResult() const {
            throw InvalidOperationError("OrvAvoid can not await, use Coroutine method instead!");
        }
        void OnCompleted(Continuation) const {}
        void UnsafeOnCompleted(Continuation) const {}

        bool await_ready() const { return IsCompleted(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { GetResult(); }
    };

    /// Says at the call site that the routine goes on by itself.
    void Coroutine() const {}

    Awaiter GetAwaiter() const { return {}; }
    Awaiter operator co_await() const { return GetAwaiter(); }
};

class AsyncOrvVoidMethodBuilder {
public:
    static void* operator new(std::size_t size) { return detail::BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        detail::BlockPool::Deallocate(frame, size);
    }

    OrvVoid get_return_object() const { return {}; }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { Log::Error(std::current_exception()); }
};

}  // namespace OrvModel
