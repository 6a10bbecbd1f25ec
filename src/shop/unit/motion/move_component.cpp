/*
 * Works out the position from the start point, the start time and the duration instead of adding
 * up steps, so uneven frames do not shift the arrival. `MoveToAsync` sets these values and
 * `Update` applies them until the time is up.
 */
#include "shop/unit/motion/move_component.h"

#include <algorithm>
#include <utility>

#include "core/helpers/saturate.h"
#include "core/time/time_helper.h"
#include "shop/unit/unit.h"

namespace OrvModel {
namespace {

constexpr float kNearEnough = 0.1F;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

OrvTask<> MoveComponent::MoveToAsync(engine::Vec3 target, float speed,
                                     const CancellationToken& cancellationToken) {
    if (Target && glm::distance(target, *Target) < kNearEnough) {
        return {};
    }
    Target = target;
    StartPos = GetParent<Unit>()->Position();
    StartTime = TimeHelper::Now();
    const float distance = glm::distance(StartPos, target);
    if (distance < kNearEnough) {
        return {};
    }
    // 10 units at speed 5 take 10 / 5 * 1000 = 2000 ms.
    needTime = SaturateCast<std::int64_t>(distance / speed * kMillisecondsPerSecond);

    const OrvTask<> arrival = moveTcs.emplace().Task();
    // The token may outlast this component, hence the `Ref` that is tested before use.
    cancellationToken.Register([self = Ref(this)] {
        if (self) {
            self->Stop();
        }
    });
    return arrival;
}

void MoveComponent::Update() {
    if (!moveTcs) {
        return;
    }
    Unit& unit = *GetParent<Unit>();
    // If the clock is set back, the unit waits at its start instead of sliding behind it.
    const std::int64_t elapsed = std::max<std::int64_t>(TimeHelper::Now() - StartTime, 0);
    if (elapsed >= needTime) {
        unit.SetPosition(*Target);
        // Cleared first: whoever waits may start the next move from within the completion.
        std::exchange(moveTcs, std::nullopt)->SetResult();
        return;
    }
    // Here `needTime` is above `elapsed` and so above 0. After 500 of 2000 ms the unit is a
    // quarter of the way along.
    unit.SetPosition(glm::mix(StartPos, *Target, static_cast<float>(elapsed) / static_cast<float>(needTime)));
}

void MoveComponent::Stop() {
    Target.reset();
    moveTcs.reset();
}

}  // namespace OrvModel
