/*
 * Gathers the folders' registrations into two collections: a code module, built afresh on each
 * call and returned by value, and a behaviour registry, filled in place.
 */
#include "app/registration.h"

#include "app/init.h"
#include "core/registration.h"
#include "data/registration.h"
#include "engine/assets/behaviour_registry.h"
#include "net/registration.h"
#include "resources/registration.h"
#include "sdk/registration.h"
#include "services/registration.h"
#include "shop/registration.h"
#include "ui/registration.h"

namespace OrvModel {

CodeModule ProgramModule() {
    CodeModule module;
    RegisterCore(module);
    RegisterResources(module);
    RegisterData(module);
    RegisterServices(module);
    RegisterNet(module);
    RegisterShop(module);
    RegisterUi(module);
    return module;
}

// The resources, data and net folders add to the module only, the sdk folder only here.
void RegisterProgramBehaviours(engine::BehaviourRegistry& behaviours) {
    RegisterSdkBehaviours(behaviours);
    RegisterCoreBehaviours(behaviours);
    RegisterServicesBehaviours(behaviours);
    RegisterShopBehaviours(behaviours);
    RegisterUiBehaviours(behaviours);
    behaviours.Add<Init>("Init");
}

}  // namespace OrvModel
