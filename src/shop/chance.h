#pragma once

#include <type_traits>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace OrvModel {

/// A span that a number is drawn from, evenly and with both ends included.
template <class Number>
struct Between {
    Number low;
    Number high;

    Number Draw() const {
        if constexpr (std::is_integral_v<Number>) {
            return engine::GetRandom().Int(low, high + 1);
        } else {
            return engine::GetRandom().Float(low, high);
        }
    }
};

/// A rectangle of the actors' plane that a point is drawn from.
struct Spread {
    Between<float> x;
    Between<float> y;

    engine::Vec3 DrawAround(engine::Vec2 origin) const {
        return {origin.x + x.Draw(), origin.y + y.Draw(), 0};
    }
};

/// What the tables' chances are rolled against.
inline constexpr Between<int> kPercentRoll{0, 100};

}  // namespace OrvModel
