#include "resources/registration.h"

#include "core/events/code_module.h"
#include "resources/scene_change_component.h"

namespace OrvModel {

void RegisterResources(CodeModule& module) {
    module.AddUpdate<SceneChangeComponent>("SceneChangeComponentUpdateSystem", &SceneChangeComponent::Update);
}

}  // namespace OrvModel
