/*
 * Connects the services to the program: the language and sound components get their `Awake` run
 * through systems added to a code module, while two behaviours are registered under the string
 * names given here.
 */
#include "services/registration.h"

#include "core/events/code_module.h"
#include "engine/assets/behaviour_registry.h"
#include "services/language/label.h"
#include "services/language/language_component.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sound_registry/sound_component.h"

namespace OrvModel {

void RegisterServices(CodeModule& module) {
    module.AddAwake<LanguageComponent>("LanguageComponentAwakeSystem", &LanguageComponent::Awake);
    module.AddAwake<SoundComponent>("SoundComponentAwakeSystem", &SoundComponent::Awake);
}

void RegisterServicesBehaviours(engine::BehaviourRegistry& behaviours) {
    behaviours.Add<Label>("Label");
    behaviours.Add<SDKManager>("SDKManager");
}

}  // namespace OrvModel
