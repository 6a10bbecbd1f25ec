/*
 * Lays out a string within its rectangle and adds one draw for each glyph that can be seen. Paint
 * and Layout both go through LayoutIn, which keeps the last result and lays out again only when
 * the text, the format or the room differs.
 */
#include "engine/ui/text.h"

#include "engine/assets/properties.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/font_metrics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/alignment.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;
/// Holds any glyph with its outline, in the glyph's own space.
constexpr Box kGlyphReach{{-0.5F, -1.5F}, {1.5F, 0.5F}};

void AddGlyphs(DrawList& list, const TextLayout& layout, const Placement& placement, float outline,
               Color color) {
    if (color.a <= 0) {
        return;
    }
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // Glyph space has y pointing down and a unit of one glyph size, so y is flipped here; pens
        // count from the box's minimum corner.
        const Affine toScreen =
            placement.toScreen * Affine{{glyph.size, 0}, {0, -glyph.size}, placement.box.min + glyph.pen};
        // Glyphs wholly outside the clip are left out, judged by a reach that has room for the
        // outline.
        if (!toScreen.Bounds(kGlyphReach).Intersection(placement.clip).IsEmpty()) {
            list.draws.emplace_back(GlyphDraw{glyph.character, toScreen, outline, color});
        }
    }
}

}  // namespace

const TextLayout& Text::Layout() const {
    return LayoutIn(Owner().LocalBox().Size());
}

const TextLayout& Text::LayoutIn(Vec2 room) const {
    // Compares the inputs themselves, so a change to them needs no notice. The returned reference
    // points into the cache and lasts until a call finds a difference.
    if (!cache_ || cache_->room != room || cache_->format != format || cache_->text != text) {
        cache_ = Cache{text, format, room, LayOutText(text, format, room, GetFontMetrics())};
    }
    return cache_->layout;
}

void Text::Paint(const Placement& placement, DrawList& list) const {
    const TextLayout& layout = LayoutIn(placement.box.Size());
    // All the outlines first, so that none covers the character before it.
    if (outline > 0 && format.size > 0) {
        // It fades ahead of the characters, or it would show through them and muddy their colour.
        const float fade = color.a * placement.tint.a;
        // The fade goes in squared: text at half opacity leaves an opaque outline a quarter.
        Color tint = outlineColor * placement.tint;
        tint.a = outlineColor.a * fade * fade;
        // The width is given as a share of the full size, 3 at size 30 being 0.1, so glyphs laid
        // out smaller get a thinner outline.
        AddGlyphs(list, layout, placement, outline / format.size, tint);
    }
    AddGlyphs(list, layout, placement, 0, color * placement.tint);
}

void Text::Read(const Properties& properties) {
    Graphic::Read(properties);
    properties.Read("text", text);
    properties.Read("size", format.size);
    properties.Read("minSize", format.minSize);
    properties.Read("secondScale", format.secondScale);
    properties.Read("lineSpacing", format.lineSpacing);
    properties.Read("wrap", format.wraps);
    ReadAlignment(properties, format.align);
    properties.Read("outline", outline);
    properties.Read("outlineColor", outlineColor);
    if (format.size <= 0 || format.size > kLargestSize) {
        properties.Fail("size", "is out of range");
    }
}

}  // namespace engine
