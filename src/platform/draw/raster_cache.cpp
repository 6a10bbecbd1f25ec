/*
 * Rasterises sprites and glyphs on demand and keeps their tiles, keyed by a size rounded to a
 * rung. `Picture` and `Glyph` look a tile up and fill it when it is new, while `Prepare` fills
 * many sprite tiles ahead with several threads. The helpers only load pixels; the calling thread
 * alone touches the maps and the atlas. `BeginFrame` may drop all tiles, so it has to come before
 * a frame's first lookup.
 */
#include "platform/draw/raster_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace platform {
namespace {

// Rung 0 is size 1, rung 1 about 1.41, rung 2 is 2.
constexpr float kRungsPerDoubling = 2;
/// In rungs. A size that is a hair above a rung stays on it.
constexpr float kRungSlack = 0.1F;
constexpr float kLowestDensity = 0.25F;
constexpr float kHighestDensity = 64;
constexpr float kSmallestGlyph = 16;
constexpr float kLargestGlyph = 512;
constexpr std::size_t kBudgetBytes = std::size_t{512} << 20;
/// Threads that rasterise beside the one that draws.
constexpr std::size_t kMostHelpers = 7;

int RungFor(float size) {
    // Size 3 gives 3.17 - 0.1, rounded up to rung 4, which is size 4; size 2.05 gives 1.97 and
    // stays on rung 2. The size must be above zero for the logarithm.
    return static_cast<int>(std::ceil(std::log2(size) * kRungsPerDoubling - kRungSlack));
}

float SizeOf(int rung) {
    return std::exp2(static_cast<float>(rung) / kRungsPerDoubling);
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer& renderer, std::shared_ptr<Font> font, std::string rasterFolder)
    : font_(std::move(font)), store_(std::move(rasterFolder)), atlas_(renderer) {}

void RasterCache::BeginFrame(float screenWidth) {
    const int rung = RungFor(std::max(screenWidth / engine::kDesignSize.x, kLowestDensity));
    // The exchange stands first so that the new rung is stored whichever condition clears the
    // cache.
    if (std::exchange(screenRung_, rung) != rung || atlas_.Bytes() > kBudgetBytes) {
        Clear();
    }
}

// The tiles lie on the atlas, so they go together with it. References handed out earlier are
// invalid afterwards.
void RasterCache::Clear() {
    pictures_.clear();
    glyphs_.clear();
    atlas_.Clear();
}

int RasterCache::RungOf(const engine::Sprite& sprite, float density) const {
    const float longestSide = std::max(sprite.Size().x, sprite.Size().y);
    // `RungFor` rounds up, so one rung is taken off to stay within the texture. With a limit of
    // 4096 and a side of 600, rung 6 would need 4800 pixels, while rung 5 needs about 3394.
    const int highestRung = RungFor(static_cast<float>(atlas_.LargestSide()) / longestSide) - 1;
    return std::min(RungFor(std::clamp(density, kLowestDensity, kHighestDensity)), highestRung);
}

TrimmedRaster RasterCache::Load(const engine::Sprite& sprite, int rung) const {
    return store_.Load(sprite, SizeOf(rung));
}

const Tile& RasterCache::Picture(const engine::Sprite& sprite, float density) {
    // The key holds the sprite's address, so a sprite must stay where it is while its entry lives.
    // The entry is made before loading, so a failed sprite keeps its tile and is not tried again
    // until `Clear`.
    const auto [entry, isNew] = pictures_.try_emplace({&sprite, RungOf(sprite, density)});
    Tile& tile = entry->second;
    if (isNew) {
        ++spritesRasterised_;
        engine::Guarded([&] { tile = atlas_.Add(Load(sprite, entry->first.second)); });
    }
    return tile;
}

void RasterCache::Prepare(std::span<const std::pair<const engine::Sprite*, float>> pictures) {
    std::vector<std::pair<const engine::Sprite*, int>> wanted;
    for (const auto& [sprite, density] : pictures) {
        const std::pair key{sprite, RungOf(*sprite, density)};
        // Several draws of one sprite on the same rung need one raster only.
        if (!pictures_.contains(key) && std::ranges::find(wanted, key) == wanted.end()) {
            wanted.push_back(key);
        }
    }
    // A single picture gains nothing from threads and is left to `Picture`.
    if (wanted.size() < 2) {
        return;
    }
    // The largest first, so that no thread is left with a large one at the end. They go on the atlas in the
    // order of the list, though, so that what is drawn together shares a texture as before.
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{}, [&](std::size_t index) {
        const auto& [sprite, rung] = wanted[index];
        return sprite->Size().x * sprite->Size().y * SizeOf(rung) * SizeOf(rung);
    });

    // Each index is taken by one thread, which writes to that slot alone, so the slots need no
    // lock.
    std::vector<std::optional<TrimmedRaster>> loaded(wanted.size());
    std::atomic<std::size_t> next = 0;
    std::function<void()> work = [&] {
        for (std::size_t taken = next++; taken < order.size(); taken = next++) {
            const auto& [sprite, rung] = wanted[order[taken]];
            // What fails is left to `Picture`, which logs it.
            try {
                loaded[order[taken]] = Load(*sprite, rung);
            } catch (...) {
            }
        }
    };
    // SDL's own threads, which free what SDL keeps for a thread, such as its last error, when they end.
    const auto run = [](void* work) {
        (*static_cast<std::function<void()>*>(work))();
        return 0;
    };
    // The core count may be reported as 0, which still gives one helper; 4 cores give 3, and 16
    // give 7. The calling thread works too.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 2U) - 1, kMostHelpers);
    std::vector<SDL_Thread*> threads;
    for (std::size_t count = 0; count < std::min(helpers, wanted.size() - 1); ++count) {
        // If a thread cannot be started, the others take its share from the same counter.
        if (SDL_Thread* thread = SDL_CreateThread(run, "rasteriser", &work)) {
            threads.push_back(thread);
        }
    }
    work();
    // The threads use this function's locals, so they must end before it returns and before
    // `loaded` is read.
    for (SDL_Thread* thread : threads) {
        SDL_WaitThread(thread, nullptr);
    }
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        // A sprite that failed gets no entry here, so `Picture` finds it new and tries again.
        if (loaded[index]) {
            ++spritesRasterised_;
            Tile& tile = pictures_[wanted[index]];
            engine::Guarded([&] { tile = atlas_.Add(*loaded[index]); });
        }
    }
}

const Tile& RasterCache::Glyph(char32_t character, float size, float outline) {
    // Size 20 goes up to rung 9, about 22.6, and is rounded to 23 whole pixels.
    const float rasterSize = std::round(SizeOf(RungFor(std::clamp(size, kSmallestGlyph, kLargestGlyph))));
    const int pixels = static_cast<int>(rasterSize);
    // An outline of 0.05 at 23 pixels is 1 pixel wide. A positive outline never rounds away to
    // none.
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
