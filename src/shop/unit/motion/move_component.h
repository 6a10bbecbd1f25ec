#pragma once

#include <cstdint>
#include <optional>

#include "core/async/task.h"
#include "core/components/component.h"

namespace OrvModel {

/// Moves the unit that owns it along a straight line, by the wall clock.
class MoveComponent final : public Component {
public:
    /// Completes on arrival, and at once when the unit is there or has that target already. The task of a
    /// move that is cancelled or replaced never completes. The speed is in world units per second.
    OrvTask<> MoveToAsync(engine::Vec3 target, float speed, const CancellationToken& cancellationToken = {});

    void Update();

private:
    void OnDispose() override { Stop(); }

    void Stop();

    /// Empty before the first move and after a cancelled one, whose target can then be asked for again.
    std::optional<engine::Vec3> Target;
    std::int64_t StartTime = 0;
    engine::Vec3 StartPos{0};
    /// In milliseconds.
    std::int64_t needTime = 0;
    std::optional<OrvTaskCompletionSource<>> moveTcs;
};

}  // namespace OrvModel
