#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace OrvModel {

class CodeModule;

/// Lists the systems and event handlers of the views.
void RegisterUi(CodeModule& module);
void RegisterUiBehaviours(engine::BehaviourRegistry& behaviours);

}  // namespace OrvModel
