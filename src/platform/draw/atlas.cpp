/*
 * Trims rasters to their visible pixels and packs them on textures. `Trim` does the part that
 * needs no renderer; `Add` reserves a place, uploads the pixels and returns a tile that maps the
 * picture's own space to the texture. Small rasters share pages divided into shelves, while large
 * ones get a texture each. Tiles and shelves hold bare pointers into `textures_`, which owns the
 * textures until `Clear`.
 */
#include "platform/draw/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

using engine::Affine;
using engine::Vec2;

constexpr int kPageSide = 2048;
/// Anything larger has a texture to itself.
constexpr int kLargestSharedSide = kPageSide / 4;
constexpr int kLargestTexture = 4096;
constexpr int kShelfStep = 16;
/// Drawn around the visible pixels, so that the edges fade out smoothly at any angle.
constexpr int kFringe = 1;
/// Stored around what is drawn, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;

int LargestTextureOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    // A renderer that states no limit reports 0, and `info` also stays zero if the query fails;
    // both fall back to the constant.
    return limit > 0 ? std::min(limit, kLargestTexture) : kLargestTexture;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer) : renderer_(renderer), largestTexture_(LargestTextureOf(renderer)) {}

int Atlas::LargestSide() const {
    // Leaves room for both margins on both sides: a limit of 4096 allows 4092.
    return largestTexture_ - 2 * (kFringe + kGutter);
}

TrimmedRaster Trim(const Raster& raster) {
    const Area visible = raster.bitmap.VisibleArea();
    if (visible.IsEmpty()) {
        return {.scale = raster.scale, .origin = raster.origin};
    }
    // A visible area of 10 by 6 at (5, 3) is drawn as 12 by 8 at (4, 2) and stored as 14 by 10 at
    // (3, 1).
    const Area drawn = visible.Grown(kFringe);
    const Area stored = drawn.Grown(kGutter);
    Bitmap pixels = raster.bitmap.Cut(stored);
    pixels.BleedColors();

    TrimmedRaster trimmed{.width = stored.width,
                          .height = stored.height,
                          .drawn = {drawn.x, drawn.y, drawn.width, drawn.height},
                          .scale = raster.scale,
                          .origin = raster.origin};
    trimmed.pixels.reserve(static_cast<std::size_t>(stored.width) * static_cast<std::size_t>(stored.height));
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            const Pixel& pixel = pixels.At(x, y);
            // Widened before the shift, since an alpha of 128 or more moved up by 24 bits would
            // not fit an `int`.
            trimmed.pixels.push_back(std::uint32_t{pixel.a} << 24 | std::uint32_t{pixel.r} << 16 |
                                     std::uint32_t{pixel.g} << 8 | pixel.b);
        }
    }
    return trimmed;
}

bool CouldBeTrimmedFrom(const TrimmedRaster& raster, glm::ivec2 size) {
    const Area& drawn = raster.drawn;
    if (raster.width == 0 && raster.height == 0) {
        return drawn.x == 0 && drawn.y == 0 && drawn.width == 0 && drawn.height == 0;
    }
    // In a wider type, so that no claim can overflow. At least one pixel is visible, and none beyond the
    // raster.
    const auto fits = [](std::int64_t start, std::int64_t length, std::int64_t stored, std::int64_t side) {
        // The tightest case is one visible pixel in a raster of side 1: it is drawn from -1 with
        // length 3, ends at 2, which is `side + kFringe`, and is stored with length 5.
        return length >= 1 + 2 * kFringe && start >= -kFringe && start + length <= side + kFringe &&
               stored == length + 2 * kGutter;
    };
    return fits(drawn.x, drawn.width, raster.width, size.x) &&
           fits(drawn.y, drawn.height, raster.height, size.y);
}

Tile Atlas::Add(const Raster& raster) {
    return Add(Trim(raster));
}

Tile Atlas::Add(const TrimmedRaster& raster) {
    if (raster.IsEmpty()) {
        return {};
    }
    const Area& drawn = raster.drawn;
    const Area stored = drawn.Grown(kGutter);
    const Place place = Reserve(stored.width, stored.height);
    const SDL_Rect target{place.area.x, place.area.y, stored.width, stored.height};
    // The pitch is in bytes. SDL reads `stored.height` full rows, so `pixels` must hold width
    // times height entries.
    if (SDL_UpdateTexture(place.texture, &target, raster.pixels.data(),
                          stored.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        ThrowSdlError("cannot fill a texture");
    }

    const Vec2 corner = Vec2(drawn.x, drawn.y) - raster.origin;
    // Takes a pixel of the raster, counted from its origin, to a pixel of the texture. With origin
    // (10, 10), stored corner (3, 1) and target (100, 0) it is (107, 9). At scale 2 the drawn
    // corner (4, 2) is the point (-3, -4), which lands on (101, 1), just inside the gutter.
    const Vec2 shift = raster.origin + Vec2(target.x - stored.x, target.y - stored.y);
    return {place.texture,
            {corner / raster.scale, (corner + Vec2(drawn.width, drawn.height)) / raster.scale},
            Affine::Scaling(1.0F / place.textureSize) * Affine::Translation(shift) *
                Affine::Scaling(Vec2(raster.scale))};
}

void Atlas::Clear() {
    textures_.clear();
    shelves_.clear();
    // With no free height left, the next shelf has to open a new page.
    unshelved_ = {};
    bytes_ = 0;
}

Atlas::Place Atlas::Reserve(int width, int height) {
    if (std::max(width, height) > kLargestSharedSide) {
        return {NewTexture(width, height), Vec2(width, height), {0, 0, width, height}};
    }
    // Heights are rounded up to a multiple of 16, so that tiles of 33 to 48 pixels can share a
    // shelf.
    Shelf& shelf = ShelfFor(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
    const Area area{shelf.free.x, shelf.free.y, width, height};
    shelf.free.x += width;
    shelf.free.width -= width;
    return {shelf.page, Vec2(kPageSide), area};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const auto fitting = std::ranges::find_if(shelves_, [&](const Shelf& shelf) {
        // The height must match exactly, so that low tiles do not use up high shelves.
        return shelf.free.height == height && shelf.free.width >= width;
    });
    if (fitting != shelves_.end()) {
        return *fitting;
    }
    // Also true before the first page exists. What is left of the old page gets no more shelves,
    // but those already on it go on filling.
    if (unshelved_.free.height < height) {
        unshelved_ = {NewTexture(kPageSide, kPageSide), {0, 0, kPageSide, kPageSide}};
    }
    shelves_.push_back({unshelved_.page, {0, unshelved_.free.y, kPageSide, height}});
    unshelved_.free.y += height;
    unshelved_.free.height -= height;
    // The reference holds only until the next shelf is added, so `Reserve` uses it at once.
    return shelves_.back();
}

SDL_Texture* Atlas::NewTexture(int width, int height) {
    // Streaming, because the software renderer packs a static texture anew after every change.
    textures_.push_back(Own(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height),
        "cannot create a texture"));
    SDL_Texture* texture = textures_.back().get();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    bytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
    return texture;
}

}  // namespace platform
