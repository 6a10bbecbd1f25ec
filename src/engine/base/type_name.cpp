/*
 * Turns the implementation's own name for a type into a readable one.
 */
#include "engine/base/type_name.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string TypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

}  // namespace engine
