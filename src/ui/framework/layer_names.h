#pragma once

#include <string_view>

#include "engine/scene/layers.h"

/// The engine's layers that the game knows by name.
namespace OrvModel::LayerNames {

inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view UNIT = "Unit";
inline constexpr std::string_view MAP = "Map";
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view HIDDEN = "Hidden";

/// -1 for an unknown name.
inline int GetLayerInt(std::string_view name) {
    return engine::LayerNumber(name);
}

/// Empty for a layer without a name.
inline std::string_view GetLayerStr(int number) {
    return engine::LayerName(number);
}

}  // namespace OrvModel::LayerNames
