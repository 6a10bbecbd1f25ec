/*
 * Points, directions and angles are all converted to a quaternion, which is either applied at once
 * or stored as the end of a timed turn. `UpdateTurn` blends from the rotation at the start of the
 * turn; a `t` beyond `TurnTime` means that no turn is running.
 */
#include "shop/unit/motion/turn_component.h"

#include <glm/ext/quaternion_common.hpp>

#include "core/helpers/position_helper.h"
#include "engine/engine.h"
#include "shop/unit/unit.h"

namespace OrvModel {

void TurnComponent::Turn(engine::Vec3 target, float turnTime) {
    Turn(Facing(target), turnTime);
}

void TurnComponent::Turn2D(engine::Vec3 direction, float turnTime) {
    Turn(GetParent<Unit>()->Position() + direction, turnTime);
}

void TurnComponent::Turn(float angle, float turnTime) {
    Turn(PositionHelper::GetAngleToQuaternion(angle), turnTime);
}

void TurnComponent::Turn(engine::Quat rotation, float turnTime) {
    To = rotation;
    From = GetParent<Unit>()->Rotation();
    TurnTime = turnTime;
    t = 0;
}

void TurnComponent::TurnImmediately(engine::Vec3 target) {
    TurnImmediately(Facing(target));
}

void TurnComponent::TurnImmediately(float angle) {
    TurnImmediately(PositionHelper::GetAngleToQuaternion(angle));
}

void TurnComponent::TurnImmediately(engine::Quat rotation) {
    GetParent<Unit>()->SetRotation(rotation);
}

void TurnComponent::UpdateTurn() {
    // Strictly greater, so that a turn time of 0 still gets one step. That step goes straight to
    // `To` and never divides by `TurnTime`.
    if (t > TurnTime) {
        return;
    }
    t += engine::FrameTime();
    GetParent<Unit>()->SetRotation(t < TurnTime ? glm::slerp(From, To, t / TurnTime) : To);
}

engine::Quat TurnComponent::Facing(engine::Vec3 target) const {
    const Unit& unit = *GetParent<Unit>();
    const engine::Quat facing = PositionHelper::GetVector3ToQuaternion(unit.Position(), target);
    // The all-zero quaternion is no rotation; it stands for a missing direction.
    return facing == engine::Quat(0, 0, 0, 0) ? unit.Rotation() : facing;
}

}  // namespace OrvModel
