/*
 * Takes a picture's measurements from the root tag of its SVG when it is constructed, and cuts the
 * picture into parts only on request. A part is itself a sprite, built from a new SVG text around
 * one top-level group. Faults in the tags or numbers arise as `std::invalid_argument`, which the
 * constructor turns into a `DataError` naming the file.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/assets/svg_outline.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr float kDefaultPixelsPerUnit = 36;
constexpr float kLargestSide = 8192;

// An absent or empty attribute gives back the defaults passed in. Otherwise it must hold at least
// `Count` numbers, separated by spaces or commas; text after the last one is ignored, so `64px`
// reads as 64.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(const SvgElement& element, std::string_view key,
                                     std::array<float, Count> numbers) {
    std::string_view text = element.Attribute(key);
    if (text.empty()) {
        return numbers;
    }
    for (float& number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of(" ,"), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` also accepts `inf` and `nan`, which would slip through the range checks
        // later on.
        if (error != std::errc() || !std::isfinite(number)) {
            throw std::invalid_argument(fmt::format("'{}' must hold {} number(s)", key, Count));
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

}  // namespace

Sprite::Sprite(std::string path, std::string svg) : Asset(std::move(path)), svg_(std::move(svg)) {
    try {
        const SvgElement root = SvgOutline::Of(svg_).root;
        size_ = {ReadNumbers<1>(root, "width", {})[0], ReadNumbers<1>(root, "height", {})[0]};
        pixelsPerUnit_ = ReadNumbers<1>(root, "data-ppu", {kDefaultPixelsPerUnit})[0];
        // A missing width or height was read as 0, so it fails here too.
        if (std::min({size_.x, size_.y, pixelsPerUnit_}) <= 0 || std::max(size_.x, size_.y) > kLargestSide) {
            throw std::invalid_argument("'width', 'height' or 'data-ppu' is missing or out of range");
        }
        // In pixels from the top left corner. The centre is the default, so the size must be known
        // first.
        const auto [x, y] = ReadNumbers<2>(root, "data-pivot", {size_.x / 2, size_.y / 2});
        pivot_ = {x, y};
        const auto [left, top, right, bottom] = ReadNumbers<4>(root, "data-slice", {});
        slice_ = {left, top, right, bottom};
    } catch (const std::invalid_argument& error) {
        throw DataError(fmt::format("{}.svg: {}", Path(), error.what()));
    }
}

// The pivot moves to the origin first, then pixels become units and y turns upward. At 36 pixels
// per unit with the pivot at (50, 50), pixel (86, 14) goes to (36, -36) and then to (1, 1).
Affine Sprite::ToLocal() const {
    return Affine::Scaling(Vec2(1, -1) / pixelsPerUnit_) * Affine::Translation(-pivot_);
}

const std::vector<Sprite::Part>& Sprite::Parts() const {
    if (!parts_.empty()) {
        return parts_;
    }
    const SvgOutline outline = SvgOutline::Of(svg_);
    // Repeating the root's start tag gives each part the size, pivot and scale of the whole, so
    // the parts line up.
    std::string preamble(outline.root.startTag);
    for (const SvgElement& element : outline.children) {
        if (element.name == "defs") {
            // Gathered before any group is cut out, since a group may use definitions that come
            // after it.
            preamble += element.whole;
        }
    }
    for (const SvgElement& element : outline.children) {
        if (element.name == "g") {
            const std::string_view id = element.Attribute("id");
            const std::string_view bone = element.Attribute("data-bone");
            // A group without `data-bone` goes by its `id`.
            parts_.push_back({std::string(bone.empty() ? id : bone),
                              std::make_unique<Sprite>(fmt::format("{}#{}", Path(), id),
                                                       fmt::format("{}{}</svg>", preamble, element.whole))});
        }
    }
    return parts_;
}

}  // namespace engine
