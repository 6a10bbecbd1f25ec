#pragma once

#include <concepts>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/components/component.h"
#include "core/events/attributes.h"

namespace OrvModel {

/// Names the component classes that an entity must all have. A filter goes by its own class name.
class IFilter {
public:
    virtual ~IFilter() = default;

    virtual std::vector<std::type_index> GetFilter() const = 0;
};

/// `struct Walkers : AFilter<MoveComponent, TurnComponent> {};`
template <std::derived_from<Component> First, std::derived_from<Component>... Rest>
class AFilter : public IFilter {
public:
    std::vector<std::type_index> GetFilter() const override { return {typeid(First), typeid(Rest)...}; }
};

/// Lists a filter in a code module.
struct FilterAttribute : BaseAttribute {
    using Target = IFilter;

    explicit FilterAttribute(std::string managerTypeName) : ManagerTypeName(std::move(managerTypeName)) {}

    /// The class name of the entity whose `FilterComponent` keeps this filter.
    std::string ManagerTypeName;
};

}  // namespace OrvModel
