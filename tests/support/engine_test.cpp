/*
 * Starts and quits a test's engine and moves it on in frames of fixed length.
 */
#include "support/engine_test.h"

#include <cmath>

namespace support {

EngineTest::EngineTest() {
    RestartEngine();
}

EngineTest::~EngineTest() {
    if (run) {
        run->Quit();
    }
}

void EngineTest::RestartEngine() {
    if (run) {
        run->Quit();
    }
    run.emplace(settings);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        run->Step(kFrameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, because the division may land just below a whole number and a cast would lose a
    // frame.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

}  // namespace support
