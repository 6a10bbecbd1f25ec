#pragma once

#include "engine/scene/behaviour.h"

namespace OrvModel {

/// Drives the framework from the engine's frames and closes it at quit. `Init` adds the game's start-up to
/// it.
class FrameLoop : public engine::Behaviour {
protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnQuit() override;
};

}  // namespace OrvModel
