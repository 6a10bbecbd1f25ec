#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace platform {

/// Reads a size in pixels as the command lines give it: "540x960". Throws `std::invalid_argument`.
engine::Vec2 ParseScreenSize(std::string_view text);

/// Where the picture lies in a window of that many pixels: all of it between the shapes 9:16 and 9:21, and
/// otherwise the largest centred box of the nearer shape.
engine::Box Letterbox(engine::Vec2 window);

}  // namespace platform
