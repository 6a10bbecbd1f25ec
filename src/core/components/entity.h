#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/components/component.h"
#include "core/components/component_factory.h"

namespace OrvModel {

/// A component that owns child components, at most one of each exact class, and disposes them after itself.
class Entity : public ComponentWithId {
public:
    using ComponentWithId::ComponentWithId;

    /// Creates a child, from the pool if this entity is, and runs the awake systems that take these
    /// arguments. Throws when there is one of that class already.
    template <std::derived_from<Component> K, class... Arguments>
    Ref<K> AddComponent(const Arguments&... arguments) {
        RequireVacant(typeid(K));
        auto child = ComponentFactory::CreateWithParent<K>(this, PoolUse(), arguments...);
        File(child);
        return child;
    }
    Ref<Component> AddComponent(const ComponentType& type);
    /// Adopts a component that was created elsewhere.
    Ref<Component> AddComponent(const std::shared_ptr<Component>& component);

    /// The child of exactly that class, or an empty reference.
    template <class K>
    Ref<K> GetComponent() const {
        return static_cast<K*>(Find(typeid(K)));
    }
    Ref<Component> GetComponent(std::type_index type) const { return Find(type); }
    /// In the order in which they were added.
    std::vector<Ref<Component>> GetComponents() const;

    /// Disposes the child, if there is one. A disposed entity ignores the call.
    template <class K>
    void RemoveComponent() {
        RemoveComponent(typeid(K));
    }
    void RemoveComponent(std::type_index type);

    /// After reading: the children are those of the serialised form, and no others.
    void EndInit() override;

protected:
    void OnDispose() override;

    /// Run at the end of every form of `AddComponent` and of `RemoveComponent`.
    virtual void OnComponentAdded(std::type_index /*type*/) {}
    virtual void OnComponentRemoved(std::type_index /*type*/) {}

private:
    FromPool PoolUse() const { return IsFromPool() ? FromPool::Yes : FromPool::No; }
    Component* Find(std::type_index type) const;
    void RequireVacant(std::type_index type) const;
    void File(const std::shared_ptr<Component>& child);

    /// An entity has few children, so a list serves as the map.
    std::vector<std::shared_ptr<Component>> componentDict;
    /// Those of them that derive from `ISerializeToEntity`.
    std::vector<std::shared_ptr<Component>> components;
};

/// The root of the tree: `Game::Scene()`.
class Scene : public Entity {
public:
    using OrvModel::Entity::Entity;

    std::string Name;
};

}  // namespace OrvModel
