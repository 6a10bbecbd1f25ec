#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace OrvModel {

class CodeModule;

/// Lists the services' systems.
void RegisterServices(CodeModule& module);

/// Lets templates and scenes use the services' behaviours.
void RegisterServicesBehaviours(engine::BehaviourRegistry& behaviours);

}  // namespace OrvModel
