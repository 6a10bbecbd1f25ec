/*
 * Keeps an entity's children in two lists that share ownership: `componentDict` has them all,
 * `components` those to be serialised. Adding checks for a vacant class, sets the parent and files
 * the child; removing takes it from both lists before disposing it.
 */
#include "core/components/entity.h"

#include <fmt/core.h>

#include "core/errors.h"
#include "core/type_name.h"
#include "engine/base/log.h"

namespace OrvModel {
namespace {

// The dynamic class, so a child filed as a subclass is not found under its base class.
std::type_index ClassOf(const Component& component) {
    return typeid(component);
}

}  // namespace

Ref<Component> Entity::AddComponent(const ComponentType& type) {
    // Checked first, so that a duplicate fails before a component is fetched and awakened.
    RequireVacant(type.Class);
    const auto child = ComponentFactory::CreateWithParent(type, this, PoolUse());
    File(child);
    return child;
}

Ref<Component> Entity::AddComponent(const std::shared_ptr<Component>& component) {
    const Ref<Component> child = component;
    // An empty pointer throws `NullReferenceError` here, before anything has changed.
    RequireVacant(ClassOf(*child));
    child->SetParent(this);
    File(component);
    return child;
}

std::vector<Ref<Component>> Entity::GetComponents() const {
    return {componentDict.begin(), componentDict.end()};
}

void Entity::RemoveComponent(std::type_index type) {
    // While `OnDispose` walks the list the entity already counts as disposed, so a child's call to
    // this cannot shift the indices.
    if (Component* found = Find(type); found != nullptr && !IsDisposed()) {
        const std::shared_ptr<Component> child = found->shared_from_this();
        std::erase(componentDict, child);
        std::erase(components, child);
        child->Dispose();
    }
    // Runs even if no child was found.
    OnComponentRemoved(type);
}

void Entity::EndInit() {
    engine::Guarded([this] {
        Component::EndInit();
        // Only `components` is taken as read; the full list is rebuilt from it before the parents
        // are set.
        componentDict = components;
        for (const auto& child : componentDict) {
            child->SetParent(this);
        }
    });
}

void Entity::OnDispose() {
    // By index: a child's clean-up may add another.
    for (std::size_t i = 0; i < componentDict.size(); ++i) {
        engine::Guarded([&] { componentDict[i]->Dispose(); });
    }
    components.clear();
    componentDict.clear();
}

Component* Entity::Find(std::type_index type) const {
    for (const auto& child : componentDict) {
        if (ClassOf(*child) == type) {
            return child.get();
        }
    }
    return nullptr;
}

void Entity::RequireVacant(std::type_index type) const {
    if (Find(type) != nullptr) {
        throw InvalidOperationError(fmt::format(
            "AddComponent, component already exist, id: {0}, component: {1}", Id, TypeName(type)));
    }
}

void Entity::File(const std::shared_ptr<Component>& child) {
    // Again, because the child's awake systems have run since the first look.
    RequireVacant(ClassOf(*child));
    componentDict.push_back(child);
    if (dynamic_cast<const ISerializeToEntity*>(child.get()) != nullptr) {
        components.push_back(child);
    }
    OnComponentAdded(ClassOf(*child));
}

}  // namespace OrvModel
