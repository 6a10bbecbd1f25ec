#pragma once

#include <string>

namespace platform {

/// The folder of the game's assets: `given` or, when that is empty, the nearest `assets` folder beside or
/// above the executable. Throws `StartupError` when it does not hold the game's assets.
std::string FindAssetFolder(const std::string& given = {});

}  // namespace platform
