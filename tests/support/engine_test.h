#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace support {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// A fixture with a running engine: no window, a simulated clock and device, a store in memory, and `files`
/// as its asset folder.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits the running engine and starts a new one from `settings`.
    void RestartEngine();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    CapturedLog log;
    TempDir files;
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    std::shared_ptr<engine::SimulatedDevice> device = std::make_shared<engine::SimulatedDevice>();
    engine::EngineSettings settings{.assetFolder = files.Path().string(), .clock = clock, .device = device};
    std::optional<engine::Engine> run;
};

}  // namespace support
