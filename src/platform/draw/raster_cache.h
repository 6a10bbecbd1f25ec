#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <utility>

#include "platform/draw/atlas.h"
#include "platform/draw/font.h"
#include "platform/draw/raster_store.h"

namespace platform {

/// Keeps every sprite and glyph that has been drawn, at the sizes at which it was drawn. Sizes are rounded up
/// to a ladder with two rungs to each doubling, so something that grows or shrinks is rasterised a few times
/// at most, and only the first time. Sprites are also kept in a folder, if it is given one, for later runs.
/// Owned by the renderer.
class RasterCache {
public:
    /// Without a folder, nothing is kept for later runs.
    RasterCache(SDL_Renderer& renderer, std::shared_ptr<Font> font, std::string rasterFolder = {});

    /// Call between frames only: it drops everything when the screen has moved to another rung, or when too
    /// much has piled up.
    void BeginFrame(float screenWidth);
    void Clear();

    /// A sprite that cannot be rasterised is logged once and stays invisible.
    const Tile& Picture(const engine::Sprite& sprite, float density);
    /// Makes ready at once, rasterising on several threads, what `Picture` is about to be asked for. It
    /// waits for its threads before it returns.
    void Prepare(std::span<const std::pair<const engine::Sprite*, float>> pictures);
    /// `size` is the font's size in pixels, and `outline` a fraction of it.
    const Tile& Glyph(char32_t character, float size, float outline);

    std::uint64_t SpritesRasterised() const { return spritesRasterised_; }
    std::uint64_t GlyphsRasterised() const { return glyphsRasterised_; }

private:
    /// The rung for the sprite's picture at that density.
    int RungOf(const engine::Sprite& sprite, float density) const;
    /// Rasterises, or reads back from the store.
    TrimmedRaster Load(const engine::Sprite& sprite, int rung) const;

    std::shared_ptr<Font> font_;
    RasterStore store_;
    Atlas atlas_;
    /// By sprite and rung.
    std::map<std::pair<const engine::Sprite*, int>, Tile> pictures_;
    /// By character, size and outline in pixels.
    std::map<std::tuple<char32_t, int, int>, Tile> glyphs_;
    int screenRung_ = 0;
    std::uint64_t spritesRasterised_ = 0;
    std::uint64_t glyphsRasterised_ = 0;
};

}  // namespace platform
