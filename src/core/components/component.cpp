/*
 * Carries a component through its life and keeps its scene object under that of its parent.
 * `Dispose` ends the life in a fixed order and hands over to `Release`, which gives a pooled
 * component back and otherwise destroys the scene object.
 */
#include "core/components/component.h"

#include "core/components/entity.h"
#include "core/components/object_pool.h"
#include "core/time/id_generater.h"
#include "core/type_name.h"
#include "engine/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace OrvModel {
namespace {

struct GlobalObject {
    engine::ObjectHandle handle;
};

}  // namespace

Component::Component() : instanceId_(IdGenerater::GenerateInstanceId()), lifeId_(instanceId_) {}

engine::ObjectHandle Component::Global() {
    engine::ObjectHandle& global = engine::PerRun<GlobalObject>().handle;
    if (!global) {
        global = engine::GetScene().Find("/Global");
    }
    return global;
}

void Component::ShowInHierarchy() {
    // Needs the finished object: inside the constructor `typeid` and `dynamic_cast` would see only
    // `Component`.
    if (sceneObject_ || dynamic_cast<const HideInHierarchy*>(this) != nullptr) {
        return;
    }
    sceneObject_ = engine::GetScene().Create(TypeName(typeid(*this)));
    sceneObject_->SetLayer(engine::LayerNumber("Hidden"));
    PlaceUnder(Global());
    sceneObject_->Add<ComponentView>()->Component = this;
}

void Component::PlaceUnder(const engine::ObjectHandle& holder) {
    // If the new parent has no scene object, this one stays where it was.
    if (sceneObject_ && holder) {
        sceneObject_->SetParent(*holder, engine::Keep::Local);
    }
}

void Component::SetParent(Ref<Component> value) {
    parent = std::move(value);
    PlaceUnder(parent ? parent->sceneObject_ : Global());
}

Ref<Entity> Component::Entity() const {
    return GetParent<OrvModel::Entity>();
}

void Component::Dispose() {
    if (IsDisposed()) {
        return;
    }
    // Keeps the object alive to the end, even if a system or `OnDispose` drops the last owner.
    std::shared_ptr<Component> self = shared_from_this();
    Game::EventSystem().Destroy(*this);
    Game::EventSystem().Remove(instanceId_);
    // Only now, as `Remove` needs the old id. A nested `Dispose` returns at once from here on,
    // while `lifeId_` still lets `->` reach the object.
    instanceId_ = 0;
    try {
        OnDispose();
    } catch (...) {
        Release(std::move(self));
        throw;
    }
    Release(std::move(self));
}

void Component::Release(std::shared_ptr<Component> self) {
    if (isFromPool) {
        Game::ObjectPool().Recycle(std::move(self));
    } else if (sceneObject_) {
        sceneObject_->Destroy();
    }
}

void Component::EndInit() {
    Game::EventSystem().Deserialize(*this);
}

}  // namespace OrvModel
