#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "core/async/completion_source.h"
#include "core/async/method_builders.h"
#include "core/async/orv_void.h"

namespace OrvModel {

/// What an awaitable routine returns: `OrvTask<>`, or `OrvTask<T>` with a value.
///
/// A small value, either complete from the start or sharing an awaiter that completes later. It never owns
/// the routine: dropping a task changes nothing, and a failure that nobody awaits is never seen.
template <class T>
class OrvTask {
    static constexpr bool kHasValue = !std::is_void_v<T>;
    using Value = detail::TaskValue<T>;

public:
    using promise_type =
        std::conditional_t<kHasValue, OrvAsyncTaskMethodBuilder<T>, AsyncOrvTaskMethodBuilder>;

    class Awaiter;

    /// A completed task.
    OrvTask() : result_(std::in_place) {}
    explicit OrvTask(Value result) : result_(std::move(result)) {}

    /// The same task without its value.
    template <class Other>
    requires(!kHasValue) OrvTask(const OrvTask<Other>& other)
        : OrvTask(other.awaiter_ ? Over(other.awaiter_) : OrvTask()) {}

    /// A task that completes when the awaiter does.
    static OrvTask Over(std::shared_ptr<IAwaiter<T>> awaiter) { return {std::nullopt, std::move(awaiter)}; }

    static OrvTask CompletedTask() { return {}; }
    static OrvTask FromResult(Value result) { return OrvTask(std::move(result)); }

    template <class Error>
    static OrvTask FromException(Error error) {
        OrvTaskCompletionSource<T> source;
        source.TrySetException(std::move(error));
        return source.Task();
    }

    static OrvTask FromCanceled() { return CanceledOrvTaskCache::Task(); }
    /// Unlike the form without a token, this one is `Faulted`.
    static OrvTask FromCanceled(CancellationToken token) {
        return FromException(OperationCanceledError(std::move(token)));
    }

    AwaiterStatus Status() const { return awaiter_ ? awaiter_->Status() : AwaiterStatus::Succeeded; }
    bool IsCompleted() const { return Status() != AwaiterStatus::Pending; }

    /// The value, or the failure rethrown. Throws while the task is pending.
    T GetResult() const {
        if constexpr (kHasValue) {
            return awaiter_ ? awaiter_->Result() : result_.value();
        } else if (awaiter_) {
            awaiter_->GetResult();
        }
    }
    T Result() const { return GetResult(); }

    /// Says at the call site that nobody awaits this task.
    void Coroutine() const {}

    Awaiter GetAwaiter() const { return Awaiter(*this); }
    /// A routine awaits a task that it holds through the task itself, which stays while the routine waits,
    /// and reads the value where it is kept.
    class HeldAwaiter;
    HeldAwaiter operator co_await() const& { return HeldAwaiter(*this); }
    Awaiter operator co_await() && { return Awaiter(std::move(*this)); }

    bool Equals(const OrvTask& other) const { return awaiter_ == other.awaiter_ && result_ == other.result_; }
    bool operator==(const OrvTask& other) const { return Equals(other); }

    std::size_t GetHashCode() const {
        if constexpr (kHasValue) {
            if (result_) {
                return std::hash<T>()(*result_);
            }
        }
        return awaiter_ ? std::hash<const void*>()(awaiter_.get()) : 0;
    }

    std::string ToString() const {
        if (Status() != AwaiterStatus::Succeeded) {
            return fmt::format("({})", AwaiterStatusExtensions::Name(Status()));
        }
        if constexpr (kHasValue) {
            return fmt::format("{}", Result());
        } else {
            return "()";
        }
    }

private:
    template <class>
    friend class OrvTask;

    /// The one cancelled task of this type. It is final, so sharing it carries nothing from run to run.
    struct CanceledOrvTaskCache {
        static const OrvTask& Task() {
            static const OrvTask task = [] {
                OrvTaskCompletionSource<T> source;
                source.TrySetCanceled();
                return source.Task();
            }();
            return task;
        }
    };

    OrvTask(std::nullopt_t, std::shared_ptr<IAwaiter<T>> awaiter) : awaiter_(std::move(awaiter)) {}

    std::optional<Value> result_;
    std::shared_ptr<IAwaiter<T>> awaiter_;
};

template <class T>
class OrvTask<T>::Awaiter {
public:
    explicit Awaiter(OrvTask task) : task_(std::move(task)) {}

    AwaiterStatus Status() const { return task_.Status(); }
    bool IsCompleted() const { return task_.IsCompleted(); }
    T GetResult() const { return task_.GetResult(); }

    void UnsafeOnCompleted(Continuation continuation) const {
        if (task_.awaiter_) {
            task_.awaiter_->UnsafeOnCompleted(std::move(continuation));
        } else {
            continuation.Run();
        }
    }
    void OnCompleted(Continuation continuation) const { UnsafeOnCompleted(std::move(continuation)); }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> frame) const { UnsafeOnCompleted(Continuation(frame)); }
    T await_resume() const { return GetResult(); }

private:
    OrvTask task_;
};

template <class T>
class OrvTask<T>::HeldAwaiter {
public:
    explicit HeldAwaiter(const OrvTask& task) : task_(&task) {}

    bool await_ready() const { return task_->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> frame) const {
        task_->awaiter_->UnsafeOnCompleted(Continuation(frame));
    }
    decltype(auto) await_resume() const {
        if constexpr (kHasValue) {
            return task_->awaiter_ ? task_->awaiter_->Result() : task_->result_.value();
        } else {
            task_->GetResult();
        }
    }

private:
    const OrvTask* task_;
};

/// Completed tasks for the commonest results.
namespace CompletedTasks {

inline const OrvTask<bool> True{true};
inline const OrvTask<bool> False{false};
inline const OrvTask<int> Zero{0};
inline const OrvTask<int> MinusOne{-1};
inline const OrvTask<int> One{1};

}  // namespace CompletedTasks
}  // namespace OrvModel
