// The game's logic for one frame of the built shop, as the playtest driver runs it, and how it grows with the
// number of actors.

#include <fmt/core.h>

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

/// One shop open for business at a time, as there can be only one engine; it lives across the runs.
struct Shop {
    std::size_t fieldSize;
    playtest::Driver driver;
    int actors = 0;

    explicit Shop(std::size_t size) : fieldSize(size), driver(bench::BuiltShop(size)) {
        bench::OpenForBusiness(driver);
        actors = bench::CountActors(driver);
    }
};

std::optional<Shop> shop;

Shop& ShopOf(std::size_t fieldSize) {
    if (!shop || shop->fieldSize != fieldSize) {
        shop.reset();
        shop.emplace(fieldSize);
    }
    return *shop;
}

template <std::size_t FieldSize, bool PerActor>
void RunFrames(benchmark::State& state) {
    Shop& running = ShopOf(FieldSize);
    for (auto _ : state) {
        running.driver.Wait(playtest::Driver::kFrameSeconds);
    }
    const int actors = bench::CountActors(running.driver);
    state.counters["actors"] = actors;
    if (PerActor) {
        state.SetItemsProcessed(state.iterations() * actors);
    }
    if (!running.driver.IsRunning() || running.driver.TakeErrors() > 0) {
        state.SkipWithError("the shop logged an error or quit");
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    const int fullActors = ShopOf(kFullField).actors;
    const int smallActors = ShopOf(kSmallField).actors;
    fmt::print("The built shop has {} actors, and with a field of {} eggs and chicks {}\n\n", fullActors,
               kSmallField, smallActors);
    const int status =
        bench::Compare(argc, argv,
                       {{.title = "The game's logic for one frame of the built shop",
                         .ours = {"a frame", RunFrames<kFullField, false>},
                         .target = kLogicBudget},
                        {.title = "The game's logic for one frame, for each actor",
                         .ours = {"the built shop", RunFrames<kFullField, true>},
                         .peer = bench::Subject{"with a small field", RunFrames<kSmallField, true>},
                         .target = 1}});
    shop.reset();
    return status;
}
