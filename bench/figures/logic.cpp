// The game's logic for one frame of the built shop, as the playtest driver runs it, and how it grows with the
// number of actors.

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "harness/figure.h"
#include "harness/shop.h"

namespace {

constexpr std::size_t kFullField = 130;
constexpr std::size_t kSmallField = 20;
/// 0.2% of a frame at 60 Hz, in nanoseconds: the driver then runs 500 times as fast as real time.
constexpr double kLogicBudget = 1e9 / 60 * 0.002;
/// Linear growth allows for what more actors cost beyond their own logic: larger lists to sort and walk,
/// and less of them in the processor's caches.
constexpr double kLinearGrowth = 1.25;
/// A short stretch, so that the hens of the small shop cannot fill its field while it is measured: it grows
/// by a few eggs at most.
constexpr int kPerActorFrames = 120;
/// The frames that pass after the shop has opened and before it is measured, for its first moments to pass.
constexpr double kSettleSeconds = 1;
constexpr int kPerActorRuns = 9;

/// One shop open for business at a time, as there can be only one engine.
struct Shop {
    std::size_t fieldSize;
    playtest::Driver driver;

    explicit Shop(std::size_t size) : fieldSize(size), driver(bench::BuiltShop(size)) {
        bench::OpenForBusiness(driver);
    }
};

std::optional<Shop> shop;

/// The shop with that field, the one that is open if it has it, or else a newly opened one.
Shop& ShopOf(std::size_t fieldSize, bool isNew = false) {
    if (!shop || shop->fieldSize != fieldSize || isNew) {
        shop.reset();
        shop.emplace(fieldSize);
    }
    return *shop;
}

/// The fewest and the most actors that were out in the shop during its measurements.
struct Counts {
    int fewest = std::numeric_limits<int>::max();
    int most = 0;

    void Add(int count) {
        fewest = std::min(fewest, count);
        most = std::max(most, count);
    }
};

std::map<std::size_t, Counts> measuredCounts;

void CheckShop(benchmark::State& state, Shop& running) {
    if (!running.driver.IsRunning() || running.driver.TakeErrors() > 0) {
        state.SkipWithError("the shop logged an error or quit");
    }
}

/// Frames of a shop that stays open across the runs.
void RunFrames(benchmark::State& state) {
    Shop& running = ShopOf(kFullField);
    for (auto _ : state) {
        running.driver.Wait(playtest::Driver::kFrameSeconds);
    }
    state.counters["actors"] = bench::CountActors(running.driver);
    CheckShop(state, running);
}

/// A short stretch of frames of a newly opened shop, with the actors counted before and after it.
template <std::size_t FieldSize>
void RunFramesPerActor(benchmark::State& state) {
    Shop& running = ShopOf(FieldSize, true);
    running.driver.Wait(kSettleSeconds);
    const int before = bench::CountActors(running.driver);
    for (auto _ : state) {
        running.driver.Wait(playtest::Driver::kFrameSeconds);
    }
    const int after = bench::CountActors(running.driver);
    measuredCounts[FieldSize].Add(before);
    measuredCounts[FieldSize].Add(after);
    const double actors = (before + after) / 2.0;
    state.counters["actors"] = actors;
    state.SetItemsProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * actors));
    CheckShop(state, running);
    // The next run of either side begins afresh, and the frame figure's shop is not left grown.
    shop.reset();
}

}  // namespace

int main(int argc, char** argv) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    const int status = bench::Compare(argc, argv,
                                      {{.title = "The game's logic for one frame of the built shop",
                                        .ours = {"a frame", RunFrames},
                                        .target = kLogicBudget},
                                       {.title = "The game's logic for one frame, for each actor",
                                        .ours = {.name = "the built shop",
                                                 .run = RunFramesPerActor<kFullField>,
                                                 .iterations = kPerActorFrames,
                                                 .runs = kPerActorRuns},
                                        .peer = bench::Subject{.name = "with a small field",
                                                               .run = RunFramesPerActor<kSmallField>,
                                                               .iterations = kPerActorFrames,
                                                               .runs = kPerActorRuns},
                                        .target = kLinearGrowth}});
    shop.reset();
    for (const auto& [fieldSize, counts] : measuredCounts) {
        fmt::print("With a field of {} eggs and chicks, {} to {} actors were out while it was measured\n",
                   fieldSize, counts.fewest, counts.most);
    }
    return status;
}
