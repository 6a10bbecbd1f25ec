// Raising a named event, against a call through a signal that needs no name at all. Both take a few
// nanoseconds, so a busy moment of the machine moves the ratio more than either side does: the figure takes
// the best of the alternating repetitions of each.

#include <boost/signals2/signal.hpp>
#include <string>
#include <vector>

#include "app/registration.h"
#include "core/events/event_system.h"
#include "engine/engine.h"
#include "harness/figure.h"

namespace {

using namespace OrvModel;

/// None of the game's own, whose handlers would be measured along.
constexpr EventName kEvent{"BenchmarkMoneyEvent"};

void RaiseNamedEvent(benchmark::State& state) {
    const engine::Engine run({});
    std::int64_t sum = 0;
    CodeModule module = ProgramModule();
    module.AddEvent(kEvent, [&sum](int amount) { sum += amount; });
    Game::EventSystem().Add(DLLType::Model, std::move(module));

    for (auto _ : state) {
        Game::EventSystem().Run(kEvent, 1);
    }
    if (sum != state.iterations()) {
        state.SkipWithError("the handler missed events");
    }
}

void CallSignal(benchmark::State& state) {
    std::int64_t sum = 0;
    boost::signals2::signal<void(int)> signal;
    signal.connect([&sum](int amount) { sum += amount; });
    for (auto _ : state) {
        signal(1);
    }
    benchmark::DoNotOptimize(sum);
}

}  // namespace

int main(int argc, char** argv) {
    // More and shorter turns than usual give each side more chances at a quiet moment; the caller's options
    // still come after, and win.
    std::string moreTurns = "--benchmark_repetitions=24";
    std::string shorterTurns = "--benchmark_min_time=0.05";
    std::vector<char*> arguments{argv[0], moreTurns.data(), shorterTurns.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    return bench::Compare(static_cast<int>(arguments.size()), arguments.data(),
                          {{.title = "An event with one int, all of the game's handlers registered",
                            .ours = {"EventSystem::Run", RaiseNamedEvent},
                            .peer = bench::Subject{"Boost.Signals2", CallSignal},
                            .target = 1.0 / 4,
                            .best = true}});
}
