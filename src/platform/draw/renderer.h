#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/draw/quad_batch.h"
#include "platform/draw/raster_cache.h"

namespace platform {

/// Totals since the renderer was made. In a steady frame only `batches` grows.
struct RenderCounters {
    std::uint64_t spritesRasterised = 0;
    std::uint64_t glyphsRasterised = 0;
    std::uint64_t batches = 0;
};

/// Draws the engine's draw lists, for the window and for screenshots alike. It knows sprites by their
/// address, so it must be cleared, or go, when the engine that loaded them does.
class Renderer {
public:
    /// Sprites are also kept in `rasterFolder`, if there is one, for later runs.
    Renderer(SDL_Renderer& target, std::shared_ptr<Font> font, std::string rasterFolder = {});

    /// Draws the list into `viewport`, in the target's pixels, and a tablecloth around it.
    void Draw(const engine::DrawList& list, const engine::Box& viewport);
    /// Forgets all that has been rasterised.
    void Clear() { cache_.Clear(); }

    RenderCounters Counters() const;
    void SetTap(QuadTap tap) { batch_.SetTap(std::move(tap)); }

private:
    /// Has the cache make ready at once the pictures of the list that will be seen.
    void Prepare(const engine::DrawList& list);
    float DensityOf(const engine::PictureDraw& picture) const;
    /// In the target's pixels, within the viewport.
    engine::Box ClipOf(const engine::ClipDraw& clip) const;
    void Add(const engine::PictureDraw& picture);
    void Add(const engine::GlyphDraw& glyph);
    void Add(const engine::ClipDraw& clip);
    /// Fills what the viewport leaves of the target.
    void AddBars();
    bool IsVisible(const engine::Box& box, const engine::Affine& toTarget) const;
    static bool IsVisible(const engine::Box& box, const engine::Affine& toTarget, const engine::Box& clip);

    SDL_Renderer& target_;
    RasterCache cache_;
    QuadBatch batch_;
    float oversampling_;

    engine::Box viewport_;
    engine::Box clip_;
    engine::Affine listToTarget_;
    std::vector<std::pair<const engine::Sprite*, float>> pictures_;
};

}  // namespace platform
