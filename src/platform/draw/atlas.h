#pragma once

#include <cstddef>
#include <cstdint>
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

/// A raster cut down to what it shows, with the margins that filtering needs, and in the textures' own
/// format: all of putting it on a texture that needs no renderer, so any thread may make it.
struct TrimmedRaster {
    int width = 0;
    int height = 0;
    /// Alpha, red, green and blue from the top byte down; empty when there is nothing to see.
    std::vector<std::uint32_t> pixels;
    /// The part of the raster that the pixels show, fringe included and gutter left out, in its pixels.
    Area drawn;
    /// Pixels to one unit of the picture's own space, and where its origin lies in the raster.
    float scale = 1;
    engine::Vec2 origin{0};

    bool IsEmpty() const { return pixels.empty(); }
};

/// Throws when there is too much of it to hold.
TrimmedRaster Trim(const Raster& raster);
/// Whether `Trim` could have given a raster of these sizes, pixels aside, from one of `size` pixels. What is
/// read back from elsewhere is checked with it before its pixels are.
bool CouldBeTrimmedFrom(const TrimmedRaster& raster, glm::ivec2 size);

/// Packs rasters, without their transparent borders, on a few large textures, so that most of a frame is
/// drawn in a handful of batches. Owned by the raster cache.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer);

    /// The longest side that a raster may have.
    int LargestSide() const;
    /// The tile is good until `Clear`.
    Tile Add(const Raster& raster);
    Tile Add(const TrimmedRaster& raster);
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
