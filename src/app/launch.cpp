/*
 * Fills the behaviour registry before loading the scene "Start"; both are reached through global
 * getters, not the parameter.
 */
#include "app/launch.h"

#include "app/registration.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/scene/scene_loader.h"

namespace OrvModel {

void Launch(engine::Engine& /*engine*/) {
    RegisterProgramBehaviours(engine::GetBehaviourRegistry());
    engine::GetSceneLoader().LoadNow("Start");
}

}  // namespace OrvModel
