/*
 * Draws a list of pictures, glyphs and clips into a viewport of the SDL target, with patterned
 * bars around it. `Draw` sets the mapping from list to target, fills the bars, has the visible
 * sprites rasterised ahead, and then adds the items in list order. Each item is tested against the
 * current clip, gets its tile from the cache and goes into the batch. The mapping and the clip are
 * kept in members that the helpers read, so they have to be set before anything is added.
 */
#include "platform/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

namespace platform {
namespace {

using engine::Affine;
using engine::Box;
using engine::Vec2;

/// Filtering blurs a raster that is shown pixel for pixel but off the grid; one that is a little finer than
/// the screen stays sharp wherever it is. The software renderer keeps to the grid.
constexpr float kFilteredOversampling = 1.25F;

/// No glyph or outline leaves this box of its own space.
constexpr Box kGlyphReach{{-1, -2}, {3, 1}};

// The bars beside a picture that does not fill the window are a gingham tablecloth: straw, with see-through
// orange bands both ways, and the outline colour along the picture's edge. Sizes are shares of the picture's
// shorter side.
constexpr engine::Color kClothColor{1, 0.902F, 0.722F, 1};
constexpr engine::Color kBandColor{0.969F, 0.639F, 0.145F, 0.3F};
constexpr engine::Color kEdgeColor{0.353F, 0.204F, 0.125F, 1};
constexpr engine::Color kShadowColor{0.353F, 0.204F, 0.125F, 0.22F};
constexpr float kBandShare = 0.035F;
constexpr float kEdgeShare = 0.006F;
constexpr float kShadowShare = 0.02F;

}  // namespace

// `oversampling_` asks `batch_`, so `batch_` has to be declared before it in the class.
Renderer::Renderer(SDL_Renderer& target, std::shared_ptr<Font> font, std::string rasterFolder)
    : target_(target),
      cache_(target, std::move(font), std::move(rasterFolder)),
      batch_(target),
      oversampling_(batch_.IsSoftware() ? 1 : kFilteredOversampling) {}

void Renderer::Draw(const engine::DrawList& list, const Box& viewport) {
    viewport_ = viewport;
    // Scales first, then moves: a list of 1920 by 1080 in a viewport of 960 by 540 at (0, 60) puts
    // (100, 100) at (50, 110).
    listToTarget_ = Affine::Translation(viewport.min) * Affine::Scaling(viewport.Size() / list.size);
    // This may drop all tiles, so it comes before the first one is fetched.
    cache_.BeginFrame(viewport.Size().x * oversampling_);

    // The last frame may have left a clip that would cut the bars.
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    AddBars();

    const Box screen{Vec2(0), list.size};
    Prepare(list);
    // Sends the bars to SDL before the clip shuts their area off, and gives `IsVisible` its clip
    // for this frame.
    Add(engine::ClipDraw{screen});
    // The background is a picture without a sprite, which gives a plain rectangle.
    Add(engine::PictureDraw{.source = screen, .tint = list.background});
    for (const engine::Draw& draw : list.draws) {
        std::visit([this](const auto& item) { Add(item); }, draw);
    }
    // Without this, the quads added since the last flush would be missing from the frame.
    batch_.Flush();
}

void Renderer::AddBars() {
    glm::ivec2 pixels(0);
    SDL_GetRendererOutputSize(&target_, &pixels.x, &pixels.y);
    const Box target{Vec2(0), Vec2(pixels)};
    const Box& picture = viewport_;
    // Left and right take the full height, top and bottom only the picture's width. The corners
    // are thus covered once, and see-through bands do not double there.
    const Box bars[] = {
        {target.min, {picture.min.x, target.max.y}},
        {{picture.max.x, target.min.y}, target.max},
        {{picture.min.x, target.min.y}, {picture.max.x, picture.min.y}},
        {{picture.min.x, picture.max.y}, {picture.max.x, target.max.y}},
    };
    const float unit = std::min(picture.Size().x, picture.Size().y);
    // At least 2 pixels, as the loops below step by this width and would not move on with 0.
    const float band = std::max(std::round(unit * kBandShare), 2.0F);
    const auto fill = [&](const Box& box, engine::Color color) {
        if (!box.IsEmpty()) {
            batch_.Add({}, box, Affine{}, color);
        }
    };
    for (const Box& bar : bars) {
        if (bar.IsEmpty()) {
            continue;
        }
        fill(bar, kClothColor);
        // Bands every other band's width, counted from the picture's corner so that both sides match.
        for (float x = picture.min.x - 2 * band * std::ceil((picture.min.x - bar.min.x) / (2 * band));
             x < bar.max.x; x += 2 * band) {
            // The start lies at or before the bar's edge, and the overlap cuts off what sticks
            // out. With the picture at 100, a bar from 0 and bands of 38, the loop starts at -52,
            // and the first band seen runs from 24 to 62.
            fill(bar.Intersection({{x, bar.min.y}, {x + band, bar.max.y}}), kBandColor);
        }
        for (float y = picture.min.y - 2 * band * std::ceil((picture.min.y - bar.min.y) / (2 * band));
             y < bar.max.y; y += 2 * band) {
            // Where the bands cross, the two see-through layers add up to a darker square.
            fill(bar.Intersection({{bar.min.x, y}, {bar.max.x, y + band}}), kBandColor);
        }
    }
    // A soft shadow and a line around the picture, on whichever sides have bars.
    const float edge = std::max(std::round(unit * kEdgeShare), 1.0F);
    const float shadow = std::round(unit * kShadowShare);
    for (const auto& [size, color] : {std::pair(edge + shadow, kShadowColor), std::pair(edge, kEdgeColor)}) {
        fill(bars[0].Intersection({{picture.min.x - size, target.min.y}, {picture.min.x, target.max.y}}),
             color);
        fill(bars[1].Intersection({{picture.max.x, target.min.y}, {picture.max.x + size, target.max.y}}),
             color);
        fill(bars[2].Intersection({{target.min.x, picture.min.y - size}, {target.max.x, picture.min.y}}),
             color);
        fill(bars[3].Intersection({{target.min.x, picture.max.y}, {target.max.x, picture.max.y + size}}),
             color);
    }
}

RenderCounters Renderer::Counters() const {
    return {cache_.SpritesRasterised(), cache_.GlyphsRasterised(), batch_.Flushes()};
}

// Walks the list as `Draw` will, following its clips in a local copy, to collect the sprites that
// will be needed. The tests have to match those in `Add`: a stricter one would leave sprites to be
// rasterised singly, a looser one would rasterise some for nothing.
void Renderer::Prepare(const engine::DrawList& list) {
    pictures_.clear();
    Box clip = ClipOf(engine::ClipDraw{{Vec2(0), list.size}});
    for (const engine::Draw& draw : list.draws) {
        if (const auto* picture = std::get_if<engine::PictureDraw>(&draw)) {
            const Affine toTarget = listToTarget_ * picture->transform;
            if (picture->sprite != nullptr && picture->tint.a > 0 &&
                IsVisible(picture->source, toTarget, clip)) {
                pictures_.emplace_back(picture->sprite, DensityOf(*picture));
            }
        } else if (const auto* clipDraw = std::get_if<engine::ClipDraw>(&draw)) {
            clip = ClipOf(*clipDraw);
        }
    }
    cache_.Prepare(pictures_);
}

float Renderer::DensityOf(const engine::PictureDraw& picture) const {
    // Both `Prepare` and `Add` get the density here, so they arrive at the same cache entry. The
    // picture's transform is not read, only its `density`.
    return picture.density * listToTarget_.Stretch() * oversampling_;
}

Box Renderer::ClipOf(const engine::ClipDraw& clip) const {
    // Two corners are enough, as `listToTarget_` scales and moves but does not turn.
    const Box wanted = Box{listToTarget_.Apply(clip.box.min), listToTarget_.Apply(clip.box.max)};
    const Box inside = viewport_.Intersection(wanted);
    // Whole pixels let clips that share an edge meet exactly, and lose nothing when `Add` turns
    // them into integers.
    return {glm::round(inside.min), glm::round(inside.max)};
}

void Renderer::Add(const engine::PictureDraw& picture) {
    const Affine toTarget = listToTarget_ * picture.transform;
    // Tested before the cache is asked, so that nothing is rasterised for a picture that will not
    // be seen.
    if (picture.tint.a <= 0 || !IsVisible(picture.source, toTarget)) {
        return;
    }
    if (picture.sprite == nullptr) {
        batch_.Add({}, picture.source, toTarget, picture.tint);
        return;
    }
    const Tile& tile = cache_.Picture(*picture.sprite, DensityOf(picture));
    // The source may reach past what the tile holds. Cutting it shifts nothing, as position and
    // texture are both worked out from the same points.
    const Box shown = picture.source.Intersection(tile.extent);
    if (!shown.IsEmpty()) {
        batch_.Add(tile, shown, toTarget, picture.tint);
    }
}

void Renderer::Add(const engine::GlyphDraw& glyph) {
    const Affine toTarget = listToTarget_ * glyph.transform;
    if (glyph.color.a <= 0 || !IsVisible(kGlyphReach, toTarget)) {
        return;
    }
    // The stretch serves as the font's size in pixels, so a glyph space enlarged 40 times asks for
    // 40, or 50 with filtering.
    const Tile& tile = cache_.Glyph(glyph.character, toTarget.Stretch() * oversampling_, glyph.outline);
    if (!tile.extent.IsEmpty()) {
        batch_.Add(tile, tile.extent, toTarget, glyph.color);
    }
}

void Renderer::Add(const engine::ClipDraw& clip) {
    // SDL applies the clip when it draws, so quads gathered under the old clip must go out before
    // it changes.
    batch_.Flush();
    clip_ = ClipOf(clip);
    // SDL takes an empty rectangle for no clipping at all; `IsVisible` lets nothing through then.
    if (!clip_.IsEmpty()) {
        const glm::ivec2 corner(clip_.min);
        const glm::ivec2 size(clip_.Size());
        const SDL_Rect rectangle{corner.x, corner.y, size.x, size.y};
        SDL_RenderSetClipRect(&target_, &rectangle);
    }
}

bool Renderer::IsVisible(const Box& box, const Affine& toTarget) const {
    return IsVisible(box, toTarget, clip_);
}

bool Renderer::IsVisible(const Box& box, const Affine& toTarget, const Box& clip) {
    const Box bounds = toTarget.Bounds(box);
    // One sum checks both sides, as an infinity or NaN in either leaves it not finite.
    const bool isFinite = std::isfinite(bounds.Size().x + bounds.Size().y);
    return isFinite && !bounds.Intersection(clip).IsEmpty();
}

}  // namespace platform
