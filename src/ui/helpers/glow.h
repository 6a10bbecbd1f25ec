#pragma once

#include "engine/tween/tween.h"

namespace OrvModel {

/// Keeps the rays behind a prize turning slowly.
inline void SpinGlow(engine::SceneObject& glow) {
    constexpr engine::Vec3 kThousandTurns{0, 0, 360000};
    constexpr float kSeconds = 15000;
    engine::Tween::Rotate(glow, kThousandTurns, kSeconds).Loops(engine::Tween::kForever).Play();
}

}  // namespace OrvModel
