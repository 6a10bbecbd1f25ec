#pragma once

#include "engine/base/math.h"

namespace engine {

class Properties;

/// Reads the key "align", a name such as "top-left", as fractions from the bottom left.
void ReadAlignment(const Properties& properties, Vec2& align);

}  // namespace engine
