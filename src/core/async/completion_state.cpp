#include "core/async/completion_state.h"

#include "core/async/cancellation.h"
#include "core/errors.h"

namespace OrvModel::detail {

void Completion::ThrowUnlessSucceeded() const {
    if (state_ == AwaiterStatus::Succeeded) {
        return;
    }
    if (state_ == AwaiterStatus::Pending) {
        throw NotSupportedError(
            "OrvTask does not allow call GetResult directly when task not completed. Please use 'await'.");
    }
    if (exception_) {
        std::rethrow_exception(exception_);
    }
    throw OperationCanceledError();
}

void Completion::Await(Continuation continuation) {
    if (state_ != AwaiterStatus::Pending) {
        continuation.Run();
    } else if (producers_ > 0) {
        continuation_ = std::move(continuation);
    }
}

void Completion::Complete(AwaiterStatus state, std::exception_ptr exception) {
    state_ = state;
    exception_ = std::move(exception);
    continuation_.Run();
}

void Completion::RemoveProducer() {
    if (--producers_ == 0 && state_ == AwaiterStatus::Pending) {
        continuation_ = {};
    }
}

void ThrowAlreadyCompleted() {
    throw InvalidOperationError("TaskT_TransitionToFinal_AlreadyCompleted");
}

void ThrowMovedFrom() {
    throw InvalidOperationError("the completion source was moved away");
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace OrvModel::detail
