#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "core/async/awaiter.h"

namespace OrvModel::detail {

/// What a completion source and its tasks share, apart from the value: the status, the failure, and the one
/// slot in which a routine waits.
class Completion {
public:
    AwaiterStatus State() const { return state_; }
    void ThrowUnlessSucceeded() const;
    void Await(Continuation continuation);

    /// Moves to a final state and resumes whoever waits. The state must be pending.
    void Complete(AwaiterStatus state, std::exception_ptr exception);

    void AddProducer() { ++producers_; }
    /// With the last producer gone, nothing can resume the waiting routine, and it is freed.
    void RemoveProducer();

private:
    AwaiterStatus state_ = AwaiterStatus::Pending;
    int producers_ = 0;
    std::exception_ptr exception_;
    Continuation continuation_;
};

/// A `Completion` seen as an awaiter.
template <class T>
class CompletionAwaiter : public IAwaiter<T>, public Completion {
public:
    AwaiterStatus Status() const final { return State(); }
    void GetResult() const final { ThrowUnlessSucceeded(); }
    void UnsafeOnCompleted(Continuation continuation) final { Await(std::move(continuation)); }
};

template <class T>
class CompletionState final : public CompletionAwaiter<T> {
public:
    const T& Result() const override {
        this->ThrowUnlessSucceeded();
        return *value;
    }

    std::optional<T> value;
};

template <>
class CompletionState<void> final : public CompletionAwaiter<void> {};

[[noreturn]] void ThrowAlreadyCompleted();
[[noreturn]] void ThrowMovedFrom();
bool IsCancellation(const std::exception_ptr& error);

}  // namespace OrvModel::detail
