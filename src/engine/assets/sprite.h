#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace engine {

/// An SVG picture. The engine reads only its measurements; the platform rasterises it. Its coordinates are
/// the file's pixels, with y pointing down.
class Sprite final : public Asset {
public:
    /// The edges that keep their size when the picture is stretched.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// A top-level group of the file, as a picture of the same size with nothing else in it.
    struct Part {
        std::string bone;
        std::unique_ptr<const Sprite> picture;
    };

    /// Throws `DataError`.
    Sprite(std::string path, std::string svg);

    const std::string& Svg() const { return svg_; }
    Vec2 Size() const { return size_; }
    Box Bounds() const { return {Vec2(0), size_}; }
    const Borders& Slice() const { return slice_; }

    /// From the picture's pixels to the local space of a world object that shows it.
    Affine ToLocal() const;

    /// In drawing order. Cut out when first asked for.
    const std::vector<Part>& Parts() const;

private:
    std::string svg_;
    Vec2 size_{0};
    Vec2 pivot_{0};
    float pixelsPerUnit_ = 0;
    Borders slice_;
    mutable std::vector<Part> parts_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
