#include "platform/draw/raster_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace platform {
namespace {

constexpr float kRungsPerDoubling = 2;
/// In rungs. A size that is a hair above a rung stays on it.
constexpr float kRungSlack = 0.1F;
constexpr float kLowestDensity = 0.25F;
constexpr float kHighestDensity = 64;
constexpr float kSmallestGlyph = 16;
constexpr float kLargestGlyph = 512;
constexpr std::size_t kBudgetBytes = std::size_t{512} << 20;

int RungFor(float size) {
    return static_cast<int>(std::ceil(std::log2(size) * kRungsPerDoubling - kRungSlack));
}

float SizeOf(int rung) {
    return std::exp2(static_cast<float>(rung) / kRungsPerDoubling);
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer& renderer, std::shared_ptr<Font> font)
    : font_(std::move(font)), atlas_(renderer) {}

void RasterCache::BeginFrame(float screenWidth) {
    const int rung = RungFor(std::max(screenWidth / engine::kDesignSize.x, kLowestDensity));
    if (std::exchange(screenRung_, rung) != rung || atlas_.Bytes() > kBudgetBytes) {
        Clear();
    }
}

void RasterCache::Clear() {
    pictures_.clear();
    glyphs_.clear();
    atlas_.Clear();
}

const Tile& RasterCache::Picture(const engine::Sprite& sprite, float density) {
    const float longestSide = std::max(sprite.Size().x, sprite.Size().y);
    const int highestRung = RungFor(static_cast<float>(atlas_.LargestSide()) / longestSide) - 1;
    const int rung = std::min(RungFor(std::clamp(density, kLowestDensity, kHighestDensity)), highestRung);

    const auto [entry, isNew] = pictures_.try_emplace({&sprite, rung});
    Tile& tile = entry->second;
    if (isNew) {
        ++spritesRasterised_;
        engine::Guarded([&] { tile = atlas_.Add(RasteriseSprite(sprite, SizeOf(rung))); });
    }
    return tile;
}

const Tile& RasterCache::Glyph(char32_t character, float size, float outline) {
    const float rasterSize = std::round(SizeOf(RungFor(std::clamp(size, kSmallestGlyph, kLargestGlyph))));
    const int pixels = static_cast<int>(rasterSize);
    const int outlinePixels =
        outline > 0 ? std::max(static_cast<int>(std::lround(std::min(outline, 1.0F) * rasterSize)), 1) : 0;

    const auto [entry, isNew] = glyphs_.try_emplace({character, pixels, outlinePixels});
    Tile& tile = entry->second;
    if (isNew) {
        ++glyphsRasterised_;
        engine::Guarded([&] { tile = atlas_.Add(font_->Rasterise(character, pixels, outlinePixels)); });
    }
    return tile;
}

}  // namespace platform
