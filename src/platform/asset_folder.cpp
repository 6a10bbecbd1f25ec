/*
 * Settles on the folder the game loads its assets from, trusting a given path only if it holds a
 * `Scenes` folder.
 */
#include "platform/asset_folder.h"

#include <SDL.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include "engine/base/errors.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const fs::path& folder) {
    std::error_code ignored;
    // The error code keeps a missing or unreadable path from throwing, so it counts as no match.
    return fs::is_directory(folder / "Scenes", ignored);
}

}  // namespace

std::string FindAssetFolder(const std::string& given) {
    if (!given.empty()) {
        if (!HoldsAssets(given)) {
            throw engine::StartupError(fmt::format("the game's assets are not in '{}'", given));
        }
        return given;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    // From "/opt/game/bin/" this tries bin, game, then opt, and ends at "/" unsearched. A null
    // base gives an empty path and no rounds.
    for (fs::path folder = base ? base.get() : ""; folder.has_relative_path();
         folder = folder.parent_path()) {
        if (HoldsAssets(folder / "assets")) {
            return (folder / "assets").string();
        }
    }
    throw engine::StartupError("cannot find the game's assets; name their folder with --assets");
}

}  // namespace platform
