/*
 * Turns the use of an empty Record into a std::out_of_range that names table and id.
 */
#include "data/config/record.h"

#include <fmt/format.h>

#include <stdexcept>

namespace OrvModel {

void ThrowMissingRecord(std::string_view kind, int id) {
    throw std::out_of_range(fmt::format("the {} table has no record {}", kind, id));
}

}  // namespace OrvModel
