#pragma once

#include "core/events/code_module.h"

namespace engine {
class BehaviourRegistry;
}

namespace OrvModel {

/// Every folder's systems, handlers, tables and messages, in the order of the folders.
CodeModule ProgramModule();

/// Every folder's behaviours.
void RegisterProgramBehaviours(engine::BehaviourRegistry& behaviours);

}  // namespace OrvModel
