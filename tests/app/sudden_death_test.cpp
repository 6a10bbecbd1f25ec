// The game is killed in the middle of play. Runs are repeatable, so playing the same run again shows what it
// had saved by then.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/stored_game.h"
#include "engine/base/random.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/starts.h"
#include "support/paths.h"
#include "support/soak.h"

namespace OrvModel {
namespace {

using playtest::Driver;
using playtest::Options;

constexpr int kLatestFrame = 1200;
constexpr double kEndlessSeconds = 1e6;

/// The number of frames that a child process has finished, in memory shared with it.
class SharedFrameCount {
public:
    SharedFrameCount()
        : count_(new (mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                     Count(0)) {}
    ~SharedFrameCount() { munmap(count_, sizeof(Count)); }
    SharedFrameCount(const SharedFrameCount&) = delete;
    SharedFrameCount& operator=(const SharedFrameCount&) = delete;

    void Advance() { ++*count_; }
    int Value() const { return *count_; }

private:
    using Count = std::atomic<int>;
    Count* count_;
};

/// Ends only with an exception.
void PlayOn(const Options& options) {
    Driver game(options);
    playtest::EnterShop(game);
    playtest::PlayMonkey(game, kEndlessSeconds);
}

/// Plays in a child process, kills it soon after that frame, and returns how many frames it had finished.
int PlayUntilKilled(Options options, int frame) {
    SharedFrameCount frames;
    options.afterFrame = [&frames] { frames.Advance(); };
    const pid_t child = fork();
    if (child == 0) {
        engine::Guarded([&options] { PlayOn(options); });
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    while (frames.Value() < frame) {
        if (waitpid(child, &status, WNOHANG) != 0) {
            throw std::runtime_error("the game ended before it could be killed");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return frames.Value();
}

/// The save after `frames` frames of the run, and after one more.
std::vector<StoredGame> Replay(Options options, int frames) {
    struct Enough {};
    std::vector<StoredGame> saves;
    options.afterFrame = [&saves, left = frames]() mutable {
        if (--left <= 0) {
            saves.push_back(ReadStoredGame(engine::GetPreferences()));
        }
        if (left < 0) {
            throw Enough();
        }
    };
    EXPECT_THROW(PlayOn(options), Enough);
    return saves;
}

TEST(SuddenDeath, LeavesASaveThatOpensAndLacksNothingThatWasSaved) {
    const support::TempDir save;
    Options run = playtest::StartingFrom("hens");
    run.saveFolder = save.Path().string();
    Driver(run).Quit();
    run.prefs.clear();

    // Each run goes on from what the last one left.
    engine::Random random(1);
    for (int round = 0; round < support::SoakAmount(4, 200); ++round) {
        ++run.seed;
        const support::TempDir copy;
        std::filesystem::copy(save.Path(), copy.Path());
        Options again = run;
        again.saveFolder = copy.Path().string();

        const int frames = PlayUntilKilled(run, random.Int(1, kLatestFrame));
        SCOPED_TRACE(testing::Message() << "seed " << run.seed << ", killed after frame " << frames);
        const std::vector<StoredGame> expected = Replay(again, frames);
        ASSERT_EQ(expected.size(), 2U);
        for (const auto& [key, text] : ReadStoredGame(engine::Preferences(run.saveFolder))) {
            // What the unfinished frame was changing may be at any of its stages.
            if (expected[0].at(key) == expected[1].at(key)) {
                EXPECT_EQ(text, expected[0].at(key)) << key;
            }
        }

        Driver next(run);
        playtest::EnterShop(next);
        next.Wait(1);
        ASSERT_EQ(next.TakeErrors(), 0);
    }
}

}  // namespace
}  // namespace OrvModel
