#pragma once

#include <cstdint>
#include <memory>

#include "core/async/task.h"
#include "core/components/component.h"

namespace OrvModel {

/// A cancellation token source as a component, which can cancel itself after a delay. Its creator owns it; it
/// ends with `Cancel` or `Dispose`.
class OrvCancellationTokenSource : public Component {
public:
    void Awake();
    void AwakeWithDelay(std::int64_t afterTimeCancel);

    /// Throws once the component is disposed.
    CancellationToken Token() const;

    /// Runs the token's callbacks, then disposes the component.
    void Cancel();
    OrvVoid CancelAfter(std::int64_t afterTimeCancel);

private:
    void OnDispose() override;

    std::unique_ptr<OrvModel::CancellationTokenSource> CancellationTokenSource;
};

}  // namespace OrvModel
