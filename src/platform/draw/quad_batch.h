#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "platform/draw/atlas.h"

struct SDL_Vertex;
struct SDL_Texture;

namespace platform {

/// One call that hands a batch to SDL, as it is made.
struct QuadCall {
    SDL_Texture* texture;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;
};

/// Sees each batch just before it is drawn, so that a benchmark can draw the same with SDL alone.
using QuadTap = std::function<void(const QuadCall&)>;

/// Gathers the quads that follow each other on one texture, and hands them to SDL in one call. Owned by the
/// renderer.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer);
    ~QuadBatch();

    /// `box` lies in the tile's own space. A tile without a texture gives plain colour.
    void Add(const Tile& tile, const engine::Box& box, const engine::Affine& toTarget, engine::Color color);
    void Flush();

    /// An empty tap is none.
    void SetTap(QuadTap tap) { tap_ = std::move(tap); }

    bool IsSoftware() const { return software_; }
    std::uint64_t Flushes() const { return flushes_; }

private:
    void AddQuad(const Tile& tile, const engine::Box& box, const engine::Affine& toTarget,
                 engine::Color color);

    SDL_Renderer& renderer_;
    bool software_;
    SDL_Texture* texture_ = nullptr;
    engine::Vec2 textureSize_{1};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t flushes_ = 0;
    QuadTap tap_;
};

/// A colour's channel, from 0 to 1, as SDL takes it.
std::uint8_t ToByte(float channel);

}  // namespace platform
