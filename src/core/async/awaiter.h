#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/async/continuation.h"

namespace OrvModel {

enum class AwaiterStatus : std::int32_t { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

namespace AwaiterStatusExtensions {

constexpr bool IsCompleted(AwaiterStatus status) {
    return status != AwaiterStatus::Pending;
}
constexpr bool IsCompletedSuccessfully(AwaiterStatus status) {
    return status == AwaiterStatus::Succeeded;
}
constexpr bool IsCanceled(AwaiterStatus status) {
    return status == AwaiterStatus::Canceled;
}
constexpr bool IsFaulted(AwaiterStatus status) {
    return status == AwaiterStatus::Faulted;
}

std::string_view Name(AwaiterStatus status);

}  // namespace AwaiterStatusExtensions

template <class T = void>
class IAwaiter;

/// An outcome that may still be to come. The tasks over it share it.
template <>
class IAwaiter<void> {
public:
    virtual ~IAwaiter() = default;

    virtual AwaiterStatus Status() const = 0;
    bool IsCompleted() const { return AwaiterStatusExtensions::IsCompleted(Status()); }
    /// Rethrows a stored failure.
    virtual void GetResult() const = 0;

    /// The continuation runs at completion, or at once when that is past.
    virtual void UnsafeOnCompleted(Continuation continuation) = 0;
    void OnCompleted(Continuation continuation) { UnsafeOnCompleted(std::move(continuation)); }
};

/// An outcome with a value.
template <class T>
class IAwaiter : public IAwaiter<> {
public:
    /// `GetResult`, and then the value.
    virtual const T& Result() const = 0;
};

}  // namespace OrvModel
