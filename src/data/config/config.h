#pragma once

#include <memory>
#include <typeindex>

#include "data/config/record.h"
#include "data/config/records.h"

namespace OrvModel {

/// `ConfigComponent::Get` on the root scene's component.
std::shared_ptr<const IConfig> GetConfig(std::type_index type, int id);

/// A row of a table: `GetConfig<Menu>(3)->Price`.
template <class T>
Record<T> GetConfig(int id) {
    return {std::static_pointer_cast<const T>(GetConfig(typeid(T), id)), id};
}

}  // namespace OrvModel
