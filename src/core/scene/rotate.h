#pragma once

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

/// Keeps its object turning about the vertical.
class Rotate final : public engine::Behaviour {
public:
    /// Euler angles in degrees.
    engine::Vec3 angle{0};

private:
    static constexpr float kDegreesPerSecond = 100;

    void OnStart() override { angle = engine::ToEulerAngles(Owner().Rotation()); }

    void OnUpdate() override {
        angle.y += kDegreesPerSecond * engine::FrameTime();
        Owner().SetRotation(engine::FromEulerAngles(angle));
    }
};

}  // namespace OrvModel
