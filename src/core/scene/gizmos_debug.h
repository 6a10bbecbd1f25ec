#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

/// A path for a debugging overlay to show.
class GizmosDebug final : public engine::Behaviour {
public:
    /// The newest one.
    static engine::Handle<GizmosDebug> Instance() { return engine::PerRun<Slot>().instance; }

    /// For the overlay: a line between each point and the next.
    void DrawGizmos(const std::function<void(engine::Vec3 from, engine::Vec3 to)>& drawLine) const {
        for (std::size_t i = 1; i < Path.size(); ++i) {
            drawLine(Path[i - 1], Path[i]);
        }
    }

    std::vector<engine::Vec3> Path;

private:
    struct Slot {
        engine::Handle<GizmosDebug> instance;
    };

    void OnCreate() override { engine::PerRun<Slot>().instance = this; }
};

}  // namespace OrvModel
