#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/async/block_pool.h"
#include "core/async/completion_source.h"
#include "engine/base/log.h"

/// The promise types of the routines that return a task. Included through task.h.
namespace OrvModel {
namespace detail {

/// Stands in for the value of a task that has none.
template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// Runs a routine's first step inside the call, and makes a completion source only if that step pauses or
/// fails.
template <class T>
class TaskBuilder {
public:
    /// Waits on the caller's stack through the first step, and then turns into the task.
    class Call {
    public:
        explicit Call(TaskBuilder& builder) : builder_(&builder) { builder.call_ = this; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        ~Call() {
            if (builder_ != nullptr) {
                builder_->call_ = nullptr;
            }
        }

        operator OrvTask<T>() {
            if (finished_) {
                return std::move(*finished_);
            }
            // Without a builder, the routine was freed at its first pause and its task stays pending.
            return builder_ != nullptr ? builder_->tcs_.emplace().Task()
                                       : OrvTaskCompletionSource<T>().Task();
        }

    private:
        friend TaskBuilder;

        TaskBuilder* builder_;
        std::optional<OrvTask<T>> finished_;
    };

    TaskBuilder() = default;
    TaskBuilder(const TaskBuilder&) = delete;
    TaskBuilder& operator=(const TaskBuilder&) = delete;
    ~TaskBuilder() {
        if (call_ != nullptr) {
            call_->builder_ = nullptr;
        }
    }

    /// Routines are called again and again with frames of the same size, which the pool keeps.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        BlockPool::Deallocate(frame, size);
    }

    Call get_return_object() { return Call(*this); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() { error_ = std::current_exception(); }

    /// The outcome is handed on only here, when the routine's locals have been released.
    std::suspend_never final_suspend() noexcept {
        engine::Guarded([this] { error_ ? SetException() : SetResult(); });
        return {};
    }

protected:
    std::optional<TaskValue<T>> result_;

private:
    void SetResult() {
        if (!tcs_) {
            call_->finished_.emplace(std::move(*result_));
        } else if constexpr (std::is_void_v<T>) {
            tcs_->TrySetResult();
        } else {
            tcs_->TrySetResult(std::move(*result_));
        }
    }

    void SetException() {
        if (!tcs_) {
            call_->finished_ = tcs_.emplace().Task();
        }
        IsCancellation(error_) ? tcs_->TrySetCanceled(error_) : tcs_->TrySetException(error_);
    }

    Call* call_ = nullptr;
    std::optional<OrvTaskCompletionSource<T>> tcs_;
    std::exception_ptr error_;
};

}  // namespace detail

class AsyncOrvTaskMethodBuilder : public detail::TaskBuilder<void> {
public:
    AsyncOrvTaskMethodBuilder() {}  // Keeps the routine's arguments from being taken for initialisers.
    void return_void() { result_.emplace(); }
};

template <class T>
class OrvAsyncTaskMethodBuilder : public detail::TaskBuilder<T> {
public:
    OrvAsyncTaskMethodBuilder() {}
    void return_value(T value) { this->result_.emplace(std::move(value)); }
};

}  // namespace OrvModel
