#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace OrvModel {

/// Lets templates and scenes use the stand-ins for the publisher's services.
void RegisterSdkBehaviours(engine::BehaviourRegistry& registry);

}  // namespace OrvModel
