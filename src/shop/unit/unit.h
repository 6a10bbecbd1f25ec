#pragma once

#include "core/components/entity.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

/// An entity that stands for a visible object of the scene, such as a level. `UnitComponent` owns it,
/// and the object goes when it is disposed.
class Unit : public Entity, public HideInHierarchy {
public:
    /// Takes the place of the hidden object that other components have.
    engine::ObjectHandle SceneObject;

    void Awake(const engine::ObjectHandle& object);

    engine::Vec3 Position() const { return SceneObject->Position(); }
    void SetPosition(engine::Vec3 position) { SceneObject->SetPosition(position); }
    engine::Quat Rotation() const { return SceneObject->Rotation(); }
    void SetRotation(engine::Quat rotation) { SceneObject->SetRotation(rotation); }

protected:
    void OnDispose() override;
};

}  // namespace OrvModel
