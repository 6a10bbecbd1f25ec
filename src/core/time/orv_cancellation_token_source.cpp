/*
 * Ties a cancellation source to the life of a component, so that cancelling also disposes it.
 * `Awake` creates the source and `OnDispose` drops it, and `Token` and `Cancel` both test for its
 * absence.
 */
#include "core/time/orv_cancellation_token_source.h"

#include "core/time/delay.h"

namespace OrvModel {

void OrvCancellationTokenSource::Awake() {
    CancellationTokenSource = std::make_unique<OrvModel::CancellationTokenSource>();
}

void OrvCancellationTokenSource::AwakeWithDelay(std::int64_t afterTimeCancel) {
    // The source has to exist before the delay starts, because `CancelAfter` ends in `Cancel`.
    Awake();
    CancelAfter(afterTimeCancel).Coroutine();
}

CancellationToken OrvCancellationTokenSource::Token() const {
    if (!CancellationTokenSource) {
        throw NullReferenceError("The cancellation token source has been disposed.");
    }
    return CancellationTokenSource->Token();
}

void OrvCancellationTokenSource::Cancel() {
    const Ref self(this);
    // Null once `OnDispose` has run; there is then nothing to cancel.
    if (CancellationTokenSource) {
        CancellationTokenSource->Cancel();
    }
    // A callback may have disposed it, and the pool may have handed it to someone else.
    if (self) {
        Dispose();
    }
}

OrvVoid OrvCancellationTokenSource::CancelAfter(std::int64_t afterTimeCancel) {
    co_await Delay(this, afterTimeCancel);
    Cancel();
}

void OrvCancellationTokenSource::OnDispose() {
    CancellationTokenSource.reset();
}

}  // namespace OrvModel
