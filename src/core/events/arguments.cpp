/*
 * Builds the errors for arguments that do not fit, naming both types or both counts.
 */
#include "core/events/arguments.h"

#include <fmt/core.h>

#include "core/errors.h"
#include "core/type_name.h"

namespace OrvModel {

void Argument::ThrowInvalidCast(const std::type_info& wanted) const {
    throw InvalidCastError(
        fmt::format("Cannot cast an argument of type {} to {}.", FullTypeName(*type_), FullTypeName(wanted)));
}

void ThrowWrongArgumentCount(std::size_t expected, std::size_t given) {
    // Given 2 where 1 is expected, it reads "for 2 arguments: it takes 1".
    throw NotImplementedError(
        fmt::format("The handler is not implemented for {} arguments: it takes {}.", given, expected));
}

}  // namespace OrvModel
