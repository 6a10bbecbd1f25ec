#include "core/filters/filter_component.h"

#include <algorithm>

#include "core/filters/filter.h"
#include "core/type_name.h"

namespace OrvModel {

void FilterComponent::Load() {
    filterComponets.Clear();
    componentFilters.Clear();
    const Component& manager = *Parent();
    const std::string managerName = TypeName(typeid(manager));

    for (const auto& marked : Game::EventSystem().GetTypes<FilterAttribute>()) {
        if (marked.Attributes.front().ManagerTypeName != managerName) {
            continue;
        }
        const std::shared_ptr<IFilter> filter = marked.CreateInstance();
        if (!filter) {
            Log::Error("filterSystem: {0} 需要继承 IFilterSystem", marked.Name);
            continue;
        }
        for (const std::type_index type : filter->GetFilter()) {
            filterComponets.Add(marked.Name, type);
            componentFilters.Add(type, marked.Name);
        }
    }
}

void FilterComponent::Add(const EntityRef& entity) {
    for (const auto& [filter, types] : filterComponets.GetDictionary()) {
        ListIfMatching(entity, filter);
    }
}

void FilterComponent::Remove(const EntityRef& entity) {
    for (const std::string& filter : entityFilters.GetAll(entity)) {
        filterEntitys.Remove(filter, entity);
    }
    entityFilters.Remove(entity);
}

void FilterComponent::OnAddComponent(const EntityRef& entity, std::type_index componentType) {
    for (const std::string& filter : componentFilters.GetAll(componentType)) {
        ListIfMatching(entity, filter);
    }
}

void FilterComponent::OnRemoveComponent(const EntityRef& entity, std::type_index componentType) {
    for (const std::string& filter : componentFilters.GetAll(componentType)) {
        filterEntitys.Remove(filter, entity);
        entityFilters.Remove(entity, filter);
    }
}

std::shared_ptr<const std::vector<FilterComponent::EntityRef>> FilterComponent::GetByFilter(
    std::type_index type) const {
    return filterEntitys[TypeName(type)];
}

void FilterComponent::Clear() {
    filterEntitys.Clear();
    entityFilters.Clear();
}

void FilterComponent::ListIfMatching(const EntityRef& entity, const std::string& filter) {
    const auto has = [&entity](std::type_index type) {
        return static_cast<bool>(entity->GetComponent(type));
    };
    if (!entityFilters.Contains(entity, filter) && std::ranges::all_of(*filterComponets[filter], has)) {
        filterEntitys.Add(filter, entity);
        entityFilters.Add(entity, filter);
    }
}

void FilterEntity::OnComponentAdded(std::type_index type) {
    if (const auto filters = GetParent<FilterComponent>()) {
        filters->OnAddComponent(this, type);
    }
}

void FilterEntity::OnComponentRemoved(std::type_index type) {
    if (const auto filters = GetParent<FilterComponent>()) {
        filters->OnRemoveComponent(this, type);
    }
}

}  // namespace OrvModel
