/*
 * Names a status by using its number as an index, so the array must keep the enum's order.
 */
#include "core/async/awaiter.h"

#include <array>

namespace OrvModel {

std::string_view AwaiterStatusExtensions::Name(AwaiterStatus status) {
    static constexpr std::array kNames{"Pending", "Succeeded", "Faulted", "Canceled"};
    return kNames.at(static_cast<std::size_t>(status));
}

}  // namespace OrvModel
