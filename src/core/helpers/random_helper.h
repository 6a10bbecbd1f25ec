#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/base/random.h"

/// Draws from the run's seeded source, so that a run can be repeated.
namespace OrvModel::RandomHelper {

inline std::uint64_t RandUInt64() {
    return engine::GetRandom().Bits();
}

inline std::int64_t RandInt64() {
    return static_cast<std::int64_t>(RandUInt64());
}

/// In [lower, upper); equal bounds give `lower`.
inline int RandomNumber(int lower, int upper) {
    if (lower > upper) {
        throw std::invalid_argument("The lower bound is above the upper one.");
    }
    return engine::GetRandom().Int(lower, upper);
}

}  // namespace OrvModel::RandomHelper
