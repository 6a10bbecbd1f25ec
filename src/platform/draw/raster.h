#pragma once

#include "engine/base/math.h"
#include "platform/draw/bitmap.h"

namespace engine {
class Sprite;
}

namespace platform {

/// The pixels of a sprite or a glyph at one size, and where they belong in its own space.
struct Raster {
    /// Empty when there is nothing to see.
    Bitmap bitmap;
    /// Pixels to one unit of its own space.
    float scale = 1;
    /// The pixel on which the origin of its own space lies.
    engine::Vec2 origin{0};
};

/// The size in pixels of the sprite's raster at about `density` pixels to each of its own.
glm::ivec2 RasterSize(const engine::Sprite& sprite, float density);
/// Pixels to one unit of the sprite's own space in a raster of it `width` pixels wide.
float RasterScale(const engine::Sprite& sprite, int width);

/// The whole picture, at about `density` pixels to each of its own. Throws when it cannot be rasterised.
/// Any thread may call it.
Raster RasteriseSprite(const engine::Sprite& sprite, float density);

}  // namespace platform
