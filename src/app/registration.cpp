#include "app/registration.h"

#include "app/init.h"
#include "core/registration.h"
#include "data/registration.h"
#include "engine/assets/behaviour_registry.h"
#include "resources/registration.h"

namespace OrvModel {

CodeModule ProgramModule() {
    CodeModule module;
    RegisterCore(module);
    RegisterResources(module);
    RegisterData(module);
    return module;
}

void RegisterProgramBehaviours(engine::BehaviourRegistry& behaviours) {
    RegisterCoreBehaviours(behaviours);
    behaviours.Add<Init>("Init");
}

}  // namespace OrvModel
