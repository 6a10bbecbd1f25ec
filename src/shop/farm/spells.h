#pragma once

#include "data/config/config.h"

namespace OrvModel {

/// The spells that make an egg act on the field.
namespace EggSpell {
enum : int { None = 0, HurryNeighbour = 2, TransformNeighbour = 3, EatNeighbour = 4, PayCoins = 5 };
}

/// The `Chick` that, when it carries a spell, stands in for any chick that a recipe lacks.
inline constexpr int kSubstituteChickId = 7;

/// Empty for spell 0.
inline Record<Spell> FindSpell(int id) {
    return id == EggSpell::None ? Record<Spell>() : GetConfig<Spell>(id);
}

}  // namespace OrvModel
