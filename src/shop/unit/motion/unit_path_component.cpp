/*
 * Turns a path message from the server into a walk. The overload that takes the message cancels
 * the walk before it, refills `Path` and awaits the other overload, which sends the unit to one
 * point after another. Only the first leg has a speed of its own, to make up for the gap between
 * the unit's place here and on the server.
 */
#include "shop/unit/motion/unit_path_component.h"

#include <cmath>

#include "core/async/while_alive.h"
#include "core/errors.h"
#include "net/messages/outer_messages.h"
#include "shop/unit/motion/move_component.h"
#include "shop/unit/motion/turn_component.h"
#include "shop/unit/unit.h"

namespace OrvModel {
namespace {

constexpr float kWalkingSpeed = 5;
constexpr float kShortestServerLeg = 0.1F;

engine::Vec3 PointOf(const M2C_PathfindingResult& message, std::size_t index) {
    // `Xs` sets the number of points, so its own index is in range already.
    if (index >= message.Ys.size() || index >= message.Zs.size()) {
        throw FormatError(fmt::format("Point {} of the path lacks a coordinate.", index));
    }
    const engine::Vec3 point(message.Xs[index], message.Ys[index], message.Zs[index]);
    // One test covers all three coordinates: a NaN or an infinity in any of them makes the length
    // non-finite.
    if (!std::isfinite(glm::length(point))) {
        throw FormatError(fmt::format("Point {} of the path is nowhere in the world.", index));
    }
    return point;
}

}  // namespace

OrvTask<> UnitPathComponent::StartMove(CancellationToken cancellationToken) {
    // By index: the path may be changed while the unit walks.
    for (std::size_t index = 0; index < Path.size(); ++index) {
        const engine::Vec3 point = Path[index];
        const float speed = index == 0 ? SpeedToFirstPoint() : kWalkingSpeed;
        // Not awaited: the unit turns while it is already walking.
        Entity()->GetComponent<TurnComponent>()->Turn(point);
        const OrvTask<> arrival = WhileAlive(
            this, Entity()->GetComponent<MoveComponent>()->MoveToAsync(point, speed, cancellationToken));
        co_await arrival;
    }
}

OrvVoid UnitPathComponent::StartMove(M2C_PathfindingResult message) {
    // Must come before `Path` is refilled, as the old walk reads the same vector. Its pending move
    // never completes, so its loop does not resume.
    CancelWalk();
    const CancellationToken token = CancellationTokenSource.emplace().Token();
    Path.clear();
    for (std::size_t index = 0; index < message.Xs.size(); ++index) {
        Path.push_back(PointOf(message, index));
    }
    ServerPos = {message.X, message.Y, message.Z};

    const OrvTask<> walk = StartMove(token);
    co_await walk;
    // A cancelled walk never gets here, so it cannot reset the source that belongs to its
    // successor.
    CancellationTokenSource.reset();
}

void UnitPathComponent::OnDispose() {
    CancelWalk();
    Path.clear();
    ServerPos = engine::Vec3(0);
}

void UnitPathComponent::CancelWalk() {
    if (CancellationTokenSource) {
        CancellationTokenSource->Cancel();
        CancellationTokenSource.reset();
    }
}

/// The unit gets there at the same moment as it does on the server, however far behind or ahead it is.
float UnitPathComponent::SpeedToFirstPoint() const {
    // With 4 units to go on the server and 6 here, the speed is 6 / 4 * 5 = 7.5, and both take 0.8
    // s. A very short server leg would inflate the ratio, so it gets the usual speed.
    const float serverLeg = glm::distance(ServerPos, Path.front());
    const float ownLeg = glm::distance(GetParent<Unit>()->Position(), Path.front());
    return serverLeg > kShortestServerLeg ? ownLeg / serverLeg * kWalkingSpeed : kWalkingSpeed;
}

}  // namespace OrvModel
