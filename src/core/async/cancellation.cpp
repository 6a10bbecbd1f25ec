#include "core/async/cancellation.h"

#include "engine/base/log.h"

#include <utility>

namespace OrvModel {

void CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancellationRequested()) {
        callback();
    } else if (state_ && state_->hasSource) {
        state_->callbacks.push_back(std::move(callback));
    }
}

CancellationTokenSource::CancellationTokenSource() {
    token_.state_ = std::make_shared<CancellationToken::State>();
}

CancellationTokenSource::~CancellationTokenSource() {
    // A callback may hold a token, which would keep the state alive for good.
    token_.state_->hasSource = false;
    token_.state_->callbacks.clear();
}

void CancellationTokenSource::Cancel() {
    token_.state_->cancelled = true;
    // Taken out first: a callback may destroy this source.
    for (const auto& callback : std::exchange(token_.state_->callbacks, {})) {
        engine::Guarded(callback);
    }
}

}  // namespace OrvModel
