#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace OrvModel {

/// The listening end of a `CancellationTokenSource`. One made by itself is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }

    /// The callback runs inside the cancelling call, or at once when that is past.
    void Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationTokenSource;

    struct State {
        bool cancelled = false;
        bool hasSource = true;
        std::vector<std::function<void()>> callbacks;
    };

    std::shared_ptr<State> state_;
};

/// Cancels its tokens, once. Destroying it drops their callbacks without running them. Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    const CancellationToken& Token() const { return token_; }
    void Cancel();

private:
    CancellationToken token_;
};

/// Ends a routine as cancelled rather than failed.
class OperationCanceledError : public std::runtime_error {
public:
    explicit OperationCanceledError(CancellationToken token = {})
        : runtime_error("The operation was canceled."), token_(std::move(token)) {}

    const CancellationToken& Token() const { return token_; }

private:
    CancellationToken token_;
};

}  // namespace OrvModel
