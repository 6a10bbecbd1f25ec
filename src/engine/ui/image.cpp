/*
 * Draws an image as a plain tinted box, a single sprite or a grid of nine pieces whose corners
 * keep their shape. Boxes are worked out in the object's space, where y points up, and mapped to
 * the screen last. Sprite pixels have y pointing down, so each piece is flipped on its way onto
 * its box.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/properties.h"
#include "engine/draw/draw_list.h"

namespace engine {
namespace {

/// Maps a box of pixels, whose y points down, onto a box whose y points up.
Affine MapOnto(const Box& source, const Box& target) {
    // A source of 10 by 10 on a target of 100 by 100 takes pixel (0, 0) to (0, 100) and (10, 10)
    // to (100, 0). The source must not be empty, as its size divides.
    const Vec2 scale = target.Size() / source.Size();
    return Affine::Translation({target.min.x, target.max.y}) * Affine::Scaling({scale.x, -scale.y}) *
           Affine::Translation(-source.min);
}

Vec2 BorderSpan(const Sprite& sprite) {
    const Sprite::Borders& borders = sprite.Slice();
    return {borders.left + borders.right, borders.top + borders.bottom};
}

Box FitInside(const Box& box, Vec2 shape) {
    // A shape of 50 by 50 has room 4 by 2 times in a box of 200 by 100. The smaller factor wins
    // and gives 100 by 100 in the middle.
    const Vec2 room = box.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5F;
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

void Image::Paint(const Placement& placement, DrawList& list) const {
    const Color tint = color * placement.tint;
    const Sprite* shown = placement.standIn != nullptr ? placement.standIn : sprite.get();
    Box box = placement.box;
    if (tint.a <= 0 || fill <= 0 || box.IsEmpty() ||
        placement.toScreen.Bounds(box).Intersection(placement.clip).IsEmpty()) {
        return;
    }
    const Vec2 borders = shown != nullptr && !keepAspect ? BorderSpan(*shown) : Vec2(0);
    if (fill < 1) {
        // Filling moves the right edge and squeezes the picture instead of cutting it. It starts
        // from the width of both borders, so they stay whole: in a box from 0 to 200 with borders
        // of 20 in all, half full ends at 110. The minimum keeps a box narrower than its borders
        // from growing.
        box.max.x = std::lerp(std::min(box.min.x + borders.x * sliceScale, box.max.x), box.max.x, fill);
    }

    if (shown == nullptr) {
        const Box source{Vec2(0), box.Size()};
        list.draws.emplace_back(PictureDraw{
            .source = source, .transform = placement.toScreen * MapOnto(source, box), .tint = tint});
    } else if (borders == Vec2(0)) {
        const Box target = keepAspect ? FitInside(box, shown->Size()) : box;
        list.AddSprite(*shown, placement.toScreen * MapOnto(shown->Bounds(), target), tint);
    } else {
        AddSlicedSprite(list, *shown, placement.toScreen, box, sliceScale, tint);
    }
}

void Image::Read(const Properties& properties) {
    Graphic::Read(properties);
    properties.Read("sprite", sprite);
    properties.Read("keepAspect", keepAspect);
    properties.Read("sliceScale", sliceScale);
    if (sliceScale <= 0) {
        properties.Fail("sliceScale", "must be above 0");
    }
}

void AddSlicedSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, const Box& box,
                     float sliceScale, Color tint) {
    float scale = sliceScale;
    const Vec2 span = BorderSpan(sprite);
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        // Borders of 60 in a box 40 wide bring the scale down to two thirds, so that opposite
        // corners meet instead of overlapping. Both axes share the result, which keeps the corners
        // in shape. An axis without borders never gets to the division.
        if (span[axis] * scale > box.Size()[axis]) {
            scale = box.Size()[axis] / span[axis];
        }
    }

    // The cuts, from the top left.
    const auto [left, top, right, bottom] = sprite.Slice();
    const std::array<Vec2, 4> from{Vec2(0), Vec2(left, top), sprite.Size() - Vec2(right, bottom),
                                   sprite.Size()};
    const Vec2 topLeft(box.min.x, box.max.y);
    const Vec2 bottomRight(box.max.x, box.min.y);
    // The same four points as in the sprite, with y turned upward: the second lies below the top
    // left, the third above the bottom right.
    const std::array<Vec2, 4> to{topLeft, topLeft + Vec2(left, -top) * scale,
                                 bottomRight - Vec2(right, -bottom) * scale, bottomRight};

    const float density = toScreen.Stretch() * scale;
    for (std::size_t row = 0; row + 1 < from.size(); ++row) {
        for (std::size_t column = 0; column + 1 < from.size(); ++column) {
            const Box source{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
            // Rows run downward, so the next row's cut is the lower edge of this one.
            const Box target{{to[column].x, to[row + 1].y}, {to[column + 1].x, to[row].y}};
            // A missing border leaves an empty row or column, which MapOnto() could not divide by.
            // A sprite with only left and right borders comes out as three pieces.
            if (!source.IsEmpty() && !target.IsEmpty()) {
                list.draws.emplace_back(
                    PictureDraw{&sprite, source, toScreen * MapOnto(source, target), density, tint});
            }
        }
    }
}

}  // namespace engine
