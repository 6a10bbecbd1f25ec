#pragma once

#include <limits>

#include "core/components/component.h"

namespace OrvModel {

/// Turns the unit that owns it, at once or over a short time. Times are in seconds and angles in degrees. A
/// target at the unit's own position gives no direction, and leaves it facing as it does.
class TurnComponent final : public Component {
public:
    static constexpr float kUsualTurnSeconds = 0.1F;

    void Turn(engine::Vec3 target, float turnTime = kUsualTurnSeconds);
    void Turn2D(engine::Vec3 direction, float turnTime = kUsualTurnSeconds);
    void Turn(float angle, float turnTime = kUsualTurnSeconds);
    void Turn(engine::Quat rotation, float turnTime = kUsualTurnSeconds);

    void TurnImmediately(engine::Vec3 target);
    void TurnImmediately(float angle);
    void TurnImmediately(engine::Quat rotation);

    void Update() { UpdateTurn(); }

private:
    static constexpr float kNotTurning = std::numeric_limits<float>::max();

    void OnDispose() override { t = kNotTurning; }

    void UpdateTurn();
    engine::Quat Facing(engine::Vec3 target) const;

    engine::Quat To{1, 0, 0, 0};
    engine::Quat From{1, 0, 0, 0};
    /// The time since the turn began.
    float t = kNotTurning;
    float TurnTime = kUsualTurnSeconds;
};

}  // namespace OrvModel
