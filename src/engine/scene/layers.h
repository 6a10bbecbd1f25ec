#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// One bit for each layer.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0;
}

/// The number of a named layer, or -1.
int LayerNumber(std::string_view name);

/// Empty for a layer without a name.
std::string_view LayerName(int layer);

}  // namespace engine
