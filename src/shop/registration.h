#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace OrvModel {

class CodeModule;

/// Lists the shop's systems and event handlers.
void RegisterShop(CodeModule& module);

/// Lets templates and scenes use the shop's behaviours.
void RegisterShopBehaviours(engine::BehaviourRegistry& behaviours);

}  // namespace OrvModel
