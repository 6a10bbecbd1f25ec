/*
 * Links an entity and its scene object to each other, and destroys the object when the entity is
 * disposed.
 */
#include "shop/unit/unit.h"

namespace OrvModel {

void Unit::Awake(const engine::ObjectHandle& object) {
    SceneObject = object;
    object->Add<ComponentView>()->Component = this;
}

void Unit::OnDispose() {
    Entity::OnDispose();
    if (SceneObject) {
        SceneObject->Destroy();
    }
}

}  // namespace OrvModel
