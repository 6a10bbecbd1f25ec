/*
 * Reads a size from text and fits the picture into a window by limiting each side in proportion to
 * the other.
 */
#include "platform/screen_size.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <glm/common.hpp>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;
/// Heights to one width.
constexpr float kSquattest = 16.0F / 9;
constexpr float kTallest = 21.0F / 9;

/// 0 when it is not a side that a screen may have.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // Text without digits and numbers too large for an int both leave side at 0, which fails the
    // range test below. The pointer test turns away trailing text, as in "540px".
    const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
    return isWhole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

engine::Vec2 ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseSide(text.substr(0, cross));
    // Without an x the width was read from the whole text, so a height of 0 is what refuses it.
    const int height = cross == std::string_view::npos ? 0 : ParseSide(text.substr(cross + 1));
    if (width == 0 || height == 0) {
        throw std::invalid_argument(fmt::format("'{}' is not a size: give WxH, each from {} to {}", text,
                                                kShortestSide, kLongestSide));
    }
    return {width, height};
}

engine::Box Letterbox(engine::Vec2 window) {
    // At most one side shrinks. A window of 1000 by 1600 gives 900 by 1600, with bars of 50 at the
    // sides; 900 by 2400 gives 900 by 2100, with bars of 150 above and below.
    const engine::Vec2 fitted(std::min(window.x, window.y / kSquattest),
                              std::min(window.y, window.x * kTallest));
    const engine::Vec2 size = glm::max(glm::round(fitted), 1.0F);
    const engine::Vec2 corner = glm::floor((window - size) * 0.5F);
    return {corner, corner + size};
}

}  // namespace platform
