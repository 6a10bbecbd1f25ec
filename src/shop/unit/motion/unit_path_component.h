#pragma once

#include <optional>
#include <vector>

#include "core/async/task.h"
#include "core/components/component.h"

namespace OrvModel {

struct M2C_PathfindingResult;

/// Walks the unit that owns it along a path, point by point, with that unit's `TurnComponent` and
/// `MoveComponent`.
class UnitPathComponent final : public Component {
public:
    /// Completes after the last point of `Path`; never, when it is cancelled.
    OrvTask<> StartMove(CancellationToken cancellationToken);

    /// Gives up the walk of the last message for the path in this one. A failure is logged.
    OrvVoid StartMove(M2C_PathfindingResult message);

    std::vector<engine::Vec3> Path;
    /// Where the server had the unit when it found the path.
    engine::Vec3 ServerPos{0};

private:
    void OnDispose() override;

    void CancelWalk();
    float SpeedToFirstPoint() const;

    std::optional<OrvModel::CancellationTokenSource> CancellationTokenSource;
};

}  // namespace OrvModel
