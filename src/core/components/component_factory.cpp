/*
 * Brings a component to the point where its awake systems can run. `Prepare` registers it, then
 * sets parent and id, so that awake systems find all three in place.
 */
#include "core/components/component_factory.h"

#include "core/components/object_pool.h"

namespace OrvModel::ComponentFactory {

std::shared_ptr<Component> detail::Prepare(const ComponentType& type, FromPool fromPool,
                                           const std::optional<Ref<Component>>& parent,
                                           std::optional<std::int64_t> id) {
    auto component = fromPool == FromPool::Yes ? Game::ObjectPool().Fetch(type) : type.Construct();
    Game::EventSystem().Add(component);
    if (parent) {
        component->SetParent(*parent);
    }
    if (auto* withId = dynamic_cast<ComponentWithId*>(component.get())) {
        // Without a given id, the instance id serves. Setting it here also replaces the `Id` that
        // a pooled component kept from its former life.
        withId->Id = id.value_or(component->InstanceId());
    }
    return component;
}

std::shared_ptr<Component> CreateWithParent(const ComponentType& type, const Ref<Component>& parent,
                                            FromPool fromPool) {
    return detail::Awaken<Component>(detail::Prepare(type, fromPool, parent, std::nullopt));
}

}  // namespace OrvModel::ComponentFactory
