/*
 * Turns a sprite's SVG into pixels, with the width rounded first and the scale and height derived
 * from it. The size can thus be worked out without rasterising.
 */
#include "platform/draw/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"

namespace platform {

glm::ivec2 RasterSize(const engine::Sprite& sprite, float density) {
    constexpr float kRoundingSlack = 0.01F;

    const int width = std::max(static_cast<int>(std::lround(sprite.Size().x * density)), 1);
    // A sprite of 30 by 21 at density 1.5 is 45 wide, and its height of 31.5 is cut to 31.
    const float scale = RasterScale(sprite, width);
    // A last row that the picture covers only in part would show as a seam beside its neighbour.
    const int height = std::max(static_cast<int>(sprite.Size().y * scale + kRoundingSlack), 1);
    return {width, height};
}

float RasterScale(const engine::Sprite& sprite, int width) {
    return static_cast<float>(width) / sprite.Size().x;
}

Raster RasteriseSprite(const engine::Sprite& sprite, float density) {
    const glm::ivec2 size = RasterSize(sprite, density);
    const int width = size.x;
    const int height = size.y;
    const float scale = RasterScale(sprite, width);

    SDL_RWops* file = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
    if (file == nullptr) {
        ThrowSdlError("cannot read " + sprite.Path());
    }
    // A height of 0 lets SDL_image keep the picture's proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, 0);
    // Closed before the surface is checked, so a failure does not leave it open.
    SDL_RWclose(file);
    return {Bitmap(*Own(surface, "cannot rasterise " + sprite.Path()), {0, 0, width, height}), scale};
}

}  // namespace platform
