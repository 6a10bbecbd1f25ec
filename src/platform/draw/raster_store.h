#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/draw/atlas.h"

namespace engine {
class Sprite;
}

namespace platform {

/// The trimmed rasters of sprites, kept in files of a folder so that a later run need not rasterise them
/// again. A file holds one sprite at one size, and names the picture's content and the size it was made
/// for, so a picture that has changed is made anew; so is a file that does not read back whole and
/// unchanged. Any thread may use it. Owned by the raster cache.
class RasterStore {
public:
    /// Without a folder it keeps nothing, and rasterises every time.
    explicit RasterStore(std::string folder = {});

    /// The sprite at about `density` pixels to each of its own. Throws when it cannot be rasterised.
    TrimmedRaster Load(const engine::Sprite& sprite, float density) const;

    const std::string& Folder() const { return folder_; }
    /// How many rasters were read back from the folder rather than made.
    std::uint64_t Reused() const { return reused_; }

private:
    struct Key;

    /// A file that is not whole, or that does not fit the key and the raster's `scale`, is nothing.
    std::optional<TrimmedRaster> Read(const std::string& path, const Key& key, float scale) const;
    void Write(const std::string& path, const Key& key, const TrimmedRaster& raster) const;

    std::string folder_;
    mutable std::atomic<std::uint64_t> reused_ = 0;
    mutable std::atomic<bool> hasWarned_ = false;
};

/// The folder for the game's rasters in the user's cache folder, `$XDG_CACHE_HOME` or else `~/.cache`;
/// empty when neither is known.
std::string UserRasterFolder();

}  // namespace platform
