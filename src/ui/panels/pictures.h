#pragma once

#include <string>

#include "data/config/records.h"

/// The paths of the pictures that more than one panel shows.
namespace OrvModel::Pictures {

/// An empty place in a list.
inline constexpr char kEmpty[] = "Bundles/Image/zhanwei2";

std::string OfHen(const Chicken& hen);
/// The medal with the letter of her grade.
std::string OfGrade(const Chicken& hen);

}  // namespace OrvModel::Pictures
