#pragma once

#include <cstdint>

#include "shop/unit/unit.h"

namespace OrvModel {

/// The level in which the game is played.
inline constexpr std::int64_t kShopUnitId = 1;

namespace UnitFactory {

/// Builds the level of that number and registers it as a unit. Its shop opens in the next start pass.
Ref<Unit> Create(std::int64_t id);

}  // namespace UnitFactory
}  // namespace OrvModel
