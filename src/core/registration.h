#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace OrvModel {

class CodeModule;

/// Lists the core's systems and handlers.
void RegisterCore(CodeModule& module);

/// Lets templates and scenes use the core's behaviours.
void RegisterCoreBehaviours(engine::BehaviourRegistry& behaviours);

}  // namespace OrvModel
