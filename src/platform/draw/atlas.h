#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/math.h"
#include "platform/draw/raster.h"
#include "platform/sdl_handles.h"

namespace platform {

/// A raster that has been put on a texture.
struct Tile {
    /// Null when there is nothing to see.
    SDL_Texture* texture = nullptr;
    /// The part of the sprite's or glyph's own space that the tile holds; the rest is transparent.
    engine::Box extent;
    /// From that space to the texture's coordinates.
    engine::Affine toTexture;
};

/// Packs rasters, without their transparent borders, on a few large textures, so that most of a frame is
/// drawn in a handful of batches. Owned by the raster cache.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer);

    /// The longest side that a raster may have.
    int LargestSide() const;
    /// The tile is good until `Clear`.
    Tile Add(const Raster& raster);
    void Clear();
    std::size_t Bytes() const { return bytes_; }

private:
    /// A row of tiles of about the same height, filled from the left.
    struct Shelf {
        SDL_Texture* page;
        Area free;
    };
    struct Place {
        SDL_Texture* texture;
        engine::Vec2 textureSize;
        Area area;
    };

    Place Reserve(int width, int height);
    Shelf& ShelfFor(int width, int height);
    SDL_Texture* NewTexture(int width, int height);

    SDL_Renderer& renderer_;
    int largestTexture_;
    std::vector<Owned<SDL_Texture>> textures_;
    std::vector<Shelf> shelves_;
    /// The part of the newest page that has no shelves yet.
    Shelf unshelved_{};
    std::size_t bytes_ = 0;
};

}  // namespace platform
