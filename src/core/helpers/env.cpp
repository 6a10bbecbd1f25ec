#include "core/helpers/env.h"

#include <exception>

#include <fmt/core.h>

#include "core/errors.h"
#include "core/type_name.h"

namespace OrvModel {

void Env::RethrowAsInvalidCast(const std::type_info& from, const std::type_info& to) {
    std::throw_with_nested(
        InvalidCastError(fmt::format("不能把{0}转换为{1}", FullTypeName(from), FullTypeName(to))));
}

}  // namespace OrvModel
