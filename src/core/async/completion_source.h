#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/async/block_pool.h"
#include "core/async/cancellation.h"
#include "core/async/completion_state.h"

namespace OrvModel {

template <class T = void>
class OrvTask;

/// The producer's end of a task. Completing it resumes the waiting routine inside the completing call.
///
/// Copies are the same source. When the last copy goes while the task is pending, the waiting routine is
/// freed. Only one routine can wait: a later one takes the place of an earlier one.
template <class T = void>
class OrvTaskCompletionSource {
public:
    using enum AwaiterStatus;

    // Made from the pool: a remote call or a timer makes one each time.
    OrvTaskCompletionSource()
        : state_(std::allocate_shared<detail::CompletionState<T>>(
              detail::PoolAllocator<detail::CompletionState<T>>())) {
        state_->AddProducer();
    }
    OrvTaskCompletionSource(const OrvTaskCompletionSource& other) : state_(other.state_) {
        if (state_) {
            state_->AddProducer();
        }
    }
    /// Hands the source over: the moved-from one has no state, and using it throws.
    OrvTaskCompletionSource(OrvTaskCompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    OrvTaskCompletionSource& operator=(OrvTaskCompletionSource other) noexcept {
        state_.swap(other.state_);
        return *this;
    }
    ~OrvTaskCompletionSource() {
        if (state_) {
            state_->RemoveProducer();
        }
    }

    OrvTask<T> Task() const {
        State();
        return OrvTask<T>::Over(state_);
    }
    AwaiterStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return Status() != Pending; }
    T GetResult() const { return Task().GetResult(); }

    void UnsafeOnCompleted(Continuation continuation) const { State().Await(std::move(continuation)); }
    void OnCompleted(Continuation continuation) const { UnsafeOnCompleted(std::move(continuation)); }

    bool TrySetResult() const requires std::is_void_v<T> { return TryComplete(Succeeded, nullptr); }

    template <std::convertible_to<T> Value = T>
    bool TrySetResult(Value&& value) const {
        if (!IsCompleted()) {
            State().value.emplace(std::forward<Value>(value));
        }
        return TryComplete(Succeeded, nullptr);
    }

    bool TrySetException(std::exception_ptr error) const { return TryComplete(Faulted, std::move(error)); }

    template <std::derived_from<std::exception> Error>
    bool TrySetException(Error error) const {
        return TrySetException(std::make_exception_ptr(std::move(error)));
    }

    bool TrySetCanceled(std::exception_ptr error = nullptr) const {
        return TryComplete(Canceled, std::move(error));
    }
    bool TrySetCanceled(OperationCanceledError error) const {
        return TrySetCanceled(std::make_exception_ptr(std::move(error)));
    }

    /// As `TrySetResult`, but a second completion throws.
    template <class... Value>
    void SetResult(Value&&... value) const {
        if (!TrySetResult(std::forward<Value>(value)...)) {
            detail::ThrowAlreadyCompleted();
        }
    }

    /// As `TrySetException`, but a second completion throws.
    template <class Error>
    void SetException(Error error) const {
        if (!TrySetException(std::move(error))) {
            detail::ThrowAlreadyCompleted();
        }
    }

private:
    bool TryComplete(AwaiterStatus status, std::exception_ptr error) const {
        if (IsCompleted()) {
            return false;
        }
        // The resumed routine may destroy this source: nothing of it is touched afterwards.
        State().Complete(status, std::move(error));
        return true;
    }

    detail::CompletionState<T>& State() const {
        if (!state_) {
            detail::ThrowMovedFrom();
        }
        return *state_;
    }

    std::shared_ptr<detail::CompletionState<T>> state_;
};

}  // namespace OrvModel
