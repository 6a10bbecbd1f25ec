#include "app/launch.h"
#include "core/components/entity.h"
#include "core/define.h"
#include "core/time/timer_component.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

class InitTest : public support::EngineTest {
protected:
    void LaunchGame() {
        settings.assetFolder = support::ShippedAssets().string();
        RestartEngine();
        Launch(*run);
        RunFrames();
    }
};

OrvVoid HoldFor(std::int64_t milliseconds, std::shared_ptr<int> /*held*/) {
    co_await TimerComponent::Instance()->WaitAsync(milliseconds);
}

TEST_F(InitTest, GameStartsRunsAndQuitsCleanlyTwiceInOneProcess) {
    const auto witness = std::make_shared<int>();
    for (int round = 0; round < 2; ++round) {
        LaunchGame();
        EXPECT_EQ(witness.use_count(), 1);
        EXPECT_EQ(engine::TargetFrameRate(), 60);
        EXPECT_EQ(Define::Current().GameMode, GameMode::Release);
        EXPECT_EQ(Game::Scene().GetComponents().at(0), TimerComponent::Instance());

        HoldFor(100, witness).Coroutine();
        HoldFor(3'600'000, witness).Coroutine();
        RunSeconds(0.2);
        EXPECT_EQ(witness.use_count(), 2);
    }
}

}  // namespace
}  // namespace OrvModel
