#pragma once

#include <string>
#include <typeindex>

namespace OrvModel {

/// The name of a type with its namespaces: "OrvModel::TimerComponent".
std::string FullTypeName(std::type_index type);

/// The name of a type alone: "TimerComponent".
std::string TypeName(std::type_index type);

}  // namespace OrvModel
