#include "core/type_name.h"

#include <boost/core/demangle.hpp>

namespace OrvModel {

std::string FullTypeName(std::type_index type) {
    return boost::core::demangle(type.name());
}

std::string TypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // A template's arguments have namespaces of their own.
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace OrvModel
