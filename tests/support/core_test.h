#pragma once

#include "core/components/entity.h"
#include "core/events/code_module.h"
#include "core/frame_loop.h"
#include "core/registration.h"
#include "core/time/timer_component.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace support {

/// A fixture that runs the framework, without the game, on a headless engine: the object "Global", the frame
/// loop, the core's systems and a timer component.
class CoreTest : public EngineTest {
protected:
    /// Lists what the test needs beyond the core.
    virtual void Register(OrvModel::CodeModule& /*module*/) {}

    void SetUp() override { StartCore(); }

    /// To be called again after `RestartEngine`.
    void StartCore() {
        OrvModel::RegisterCoreBehaviours(engine::GetBehaviourRegistry());
        const engine::ObjectHandle global = engine::GetScene().Create("Global");
        global->KeepAcrossLoads();
        global->Add<OrvModel::FrameLoop>();

        OrvModel::CodeModule module;
        OrvModel::RegisterCore(module);
        Register(module);
        OrvModel::Game::EventSystem().Add(OrvModel::DLLType::Model, std::move(module));
        OrvModel::Game::Scene().AddComponent<OrvModel::TimerComponent>();
    }
};

}  // namespace support
