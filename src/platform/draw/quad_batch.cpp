/*
 * Turns tiles into tinted triangles and sends them to SDL in as few calls as the order of drawing
 * allows. `Add` gathers quads while the texture stays the same, and a change of texture makes it
 * flush first. For the software renderer it also cuts large turned quads into pieces and puts
 * corners on whole pixels. The caller has to flush after the last quad.
 */
#include "platform/draw/quad_batch.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {
namespace {

using engine::Affine;
using engine::Box;
using engine::Color;
using engine::Vec2;

constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

/// The software renderer's arithmetic overflows on larger triangles.
constexpr float kLargestSoftwarePiece = 192;
// The limit holds for each side, so one quad becomes at most 64 by 64 pieces, however far it is
// stretched.
constexpr float kMostPieces = 64;

bool IsSoftwareRenderer(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Rounds off the centre of the pixel, where layouts like to put edges, so that two quads which share an
/// edge agree on it.
Vec2 Snapped(Vec2 point) {
    // With 0.51, both 10.495 and 10.5 become 11, so a small error below the half does not part two
    // edges.
    constexpr float kBias = 0.51F;
    return glm::floor(point + kBias);
}

}  // namespace

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * SDL_ALPHA_OPAQUE));
}

QuadBatch::QuadBatch(SDL_Renderer& renderer) : renderer_(renderer), software_(IsSoftwareRenderer(renderer)) {}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Add(const Tile& tile, const Box& box, const Affine& toTarget, Color color) {
    if (tile.texture != texture_) {
        Flush();
        texture_ = tile.texture;
    }
    // The size is read once for each batch, as the texture cannot change within one.
    if (software_ && texture_ != nullptr && vertices_.empty()) {
        glm::ivec2 size(1);
        SDL_QueryTexture(texture_, nullptr, nullptr, &size.x, &size.y);
        textureSize_ = size;
    }
    const bool isUpright = toTarget.x.y == 0 && toTarget.y.x == 0;
    if (!software_ || isUpright) {
        AddQuad(tile, box, toTarget, color);
        return;
    }
    const Vec2 sides = box.Size() * Vec2(glm::length(toTarget.x), glm::length(toTarget.y));
    // A turned quad of 400 by 100 pixels gives 3 by 1 pieces.
    const Vec2 pieces = glm::min(glm::ceil(sides / kLargestSoftwarePiece), kMostPieces);
    for (int row = 0; row < static_cast<int>(pieces.y); ++row) {
        for (int column = 0; column < static_cast<int>(pieces.x); ++column) {
            const Vec2 piece(column, row);
            AddQuad(tile, {box.At(piece / pieces), box.At((piece + 1.0F) / pieces)}, toTarget, color);
        }
    }
}

void QuadBatch::AddQuad(const Tile& tile, const Box& box, const Affine& toTarget, Color color) {
    for (const int corner : kTriangles) {
        // Counted before the corners are added: the second quad of a batch gets 4, 5, 6, 4, 6, 7.
        indices_.push_back(static_cast<int>(vertices_.size()) + corner);
    }
    const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (const Vec2 corner : kCorners) {
        const Vec2 point = box.At(corner);
        Vec2 position = toTarget.Apply(point);
        Vec2 texel = texture_ != nullptr ? tile.toTexture.Apply(point) : Vec2(0);
        if (software_) {
            // It knows whole pixels only, and would cut the fractions off.
            constexpr float kWellInside = 0.25F;
            position = Snapped(position);
            // The quarter keeps the lookup inside the pixel when the fraction is cut: 0.5 of a
            // texture 256 wide becomes 128.25 / 256.
            texel = (Snapped(texel * textureSize_) + kWellInside) / textureSize_;
        }
        vertices_.push_back({{position.x, position.y}, tint, {texel.x, texel.y}});
    }
}

void QuadBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    if (tap_) {
        tap_({texture_, vertices_, indices_});
    }
    SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    // The tap and SDL read these vectors, so they are emptied last.
    vertices_.clear();
    indices_.clear();
    ++flushes_;
}

}  // namespace platform
