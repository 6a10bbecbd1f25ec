#include "platform/draw/renderer.h"

#include <SDL.h>

#include <cmath>
#include <glm/common.hpp>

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

}  // namespace

Renderer::Renderer(SDL_Renderer& target, std::shared_ptr<Font> font, std::string rasterFolder)
    : target_(target),
      cache_(target, std::move(font), std::move(rasterFolder)),
      batch_(target),
      oversampling_(batch_.IsSoftware() ? 1 : kFilteredOversampling) {}

void Renderer::Draw(const engine::DrawList& list, const Box& viewport) {
    viewport_ = viewport;
    listToTarget_ = Affine::Translation(viewport.min) * Affine::Scaling(viewport.Size() / list.size);
    cache_.BeginFrame(viewport.Size().x * oversampling_);

    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);

    const Box screen{Vec2(0), list.size};
    Prepare(list);
    Add(engine::ClipDraw{screen});
    Add(engine::PictureDraw{.source = screen, .tint = list.background});
    for (const engine::Draw& draw : list.draws) {
        std::visit([this](const auto& item) { Add(item); }, draw);
    }
    batch_.Flush();
}

RenderCounters Renderer::Counters() const {
    return {cache_.SpritesRasterised(), cache_.GlyphsRasterised(), batch_.Flushes()};
}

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
    return picture.density * listToTarget_.Stretch() * oversampling_;
}

Box Renderer::ClipOf(const engine::ClipDraw& clip) const {
    const Box wanted = Box{listToTarget_.Apply(clip.box.min), listToTarget_.Apply(clip.box.max)};
    const Box inside = viewport_.Intersection(wanted);
    return {glm::round(inside.min), glm::round(inside.max)};
}

void Renderer::Add(const engine::PictureDraw& picture) {
    const Affine toTarget = listToTarget_ * picture.transform;
    if (picture.tint.a <= 0 || !IsVisible(picture.source, toTarget)) {
        return;
    }
    if (picture.sprite == nullptr) {
        batch_.Add({}, picture.source, toTarget, picture.tint);
        return;
    }
    const Tile& tile = cache_.Picture(*picture.sprite, DensityOf(picture));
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
    const Tile& tile = cache_.Glyph(glyph.character, toTarget.Stretch() * oversampling_, glyph.outline);
    if (!tile.extent.IsEmpty()) {
        batch_.Add(tile, tile.extent, toTarget, glyph.color);
    }
}

void Renderer::Add(const engine::ClipDraw& clip) {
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
    const bool isFinite = std::isfinite(bounds.Size().x + bounds.Size().y);
    return isFinite && !bounds.Intersection(clip).IsEmpty();
}

}  // namespace platform
