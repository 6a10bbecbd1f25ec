/*
 * Turns changes of the enabled flag and of the object's activity into enable and disable
 * callbacks, and passes routines and destruction on to the scene.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

bool Behaviour::IsRunning() const {
    return enabled_ && owner_->IsActiveInScene();
}

void Behaviour::Destroy() {
    owner_->HomeScene().doomedBehaviours_.emplace_back(this);
}

RoutineId Behaviour::StartRoutine(std::function<bool()> step) {
    return owner_->HomeScene().routines_.Start(*this, std::move(step));
}

void Behaviour::StopRoutine(RoutineId routine) {
    owner_->HomeScene().routines_.Stop(routine);
}

void Behaviour::RefreshRunning() {
    if (stage_ == Stage::Assembling || stage_ == Stage::Destroyed || wasRunning_ == IsRunning()) {
        return;
    }
    // Flipped before the callback, so that a callback which enables or disables this behaviour
    // again is compared with the new state.
    wasRunning_ = !wasRunning_;
    if (!wasRunning_) {
        Guarded([this] { OnDisable(); });
        return;
    }
    // Not started yet, so it is queued for `OnStart` ahead of its `OnEnable`. Switching it off and
    // on before the start can queue it again.
    if (stage_ == Stage::Created) {
        owner_->HomeScene().unstarted_.emplace_back(this);
    }
    Guarded([this] { OnEnable(); });
}

}  // namespace engine
