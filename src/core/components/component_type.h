#pragma once

#include <memory>
#include <typeindex>

#include "core/components/component.h"

namespace OrvModel {

/// A class of component as a value, for code that chooses the class at run time.
struct ComponentType {
    template <std::derived_from<Component> T>
    static ComponentType Of() {
        return {typeid(T), []() -> std::shared_ptr<Component> { return Component::Construct<T>(); }};
    }

    std::type_index Class;
    std::shared_ptr<Component> (*Construct)();
};

}  // namespace OrvModel
