#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/collections/multi_map.h"
#include "core/components/entity.h"

namespace OrvModel {

/// Keeps, for each filter of the entity that owns it, the entities that have all the filter's components. An
/// entity is in a list at most once.
class FilterComponent final : public Component {
public:
    using EntityRef = Ref<OrvModel::Entity>;

    /// Reads the filters anew from the code modules. The lists of entities stay as they are.
    void Load();

    /// Lists the entity under every filter that it matches.
    void Add(const EntityRef& entity);
    void Remove(const EntityRef& entity);

    void OnAddComponent(const EntityRef& entity, std::type_index componentType);
    void OnRemoveComponent(const EntityRef& entity, std::type_index componentType);

    /// The live list of the filter class; null while nothing matches it.
    std::shared_ptr<const std::vector<EntityRef>> GetByFilter(std::type_index type) const;

    /// Forgets every entity.
    void Clear();

private:
    void OnDispose() override { Clear(); }

    void ListIfMatching(const EntityRef& entity, const std::string& filter);

    UnOrderMultiMap<std::string, std::type_index> filterComponets;
    UnOrderMultiMap<std::type_index, std::string> componentFilters;
    UnOrderMultiMap<std::string, EntityRef> filterEntitys;
    UnOrderMultiMap<EntityRef, std::string> entityFilters;
};

/// An entity that tells its parent, when that is a `FilterComponent`, of every component it gains or loses.
class FilterEntity : public Entity {
public:
    using OrvModel::Entity::Entity;

protected:
    void OnComponentAdded(std::type_index type) override;
    void OnComponentRemoved(std::type_index type) override;
};

}  // namespace OrvModel
