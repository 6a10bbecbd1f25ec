// The whole life of a routine that waits once. Each round starts a thousand, so that they are pending
// together, and then resumes them all. Both sides read the machine's clock, and neither sleeps.

#include <chrono>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "core/components/entity.h"
#include "core/events/code_module.h"
#include "core/registration.h"
#include "core/time/timer_component.h"
#include "engine/device/clock.h"
#include "harness/figure.h"

namespace {

using namespace OrvModel;
namespace asio = boost::asio;

constexpr int kPending = 1000;
/// Each round's waits end at this many different times, all of them past by the time the round is resumed.
constexpr int kDueTimes = 100;

/// The machine's clock, put forward a second after each round: one second has ids for only 65,534 timers.
class HastyClock final : public engine::Clock {
public:
    std::int64_t NowMilliseconds() const override { return machine_.NowMilliseconds() + ahead_; }
    engine::Date Today() const override { return machine_.Today(); }
    void SkipSecond() { ahead_ += 1000; }

private:
    engine::SystemClock machine_;
    std::int64_t ahead_ = 0;
};

void Conclude(benchmark::State& state, std::int64_t resumed) {
    state.SetItemsProcessed(resumed);
    if (resumed != state.iterations() * kPending) {
        state.SkipWithError("some routines were not resumed");
    }
}

OrvVoid WaitOnTimer(int milliseconds, std::int64_t* resumed) {
    co_await TimerComponent::Instance()->WaitAsync(milliseconds);
    ++*resumed;
}

void OurRoutines(benchmark::State& state) {
    const auto clock = std::make_shared<HastyClock>();
    const engine::Engine run({.clock = clock});
    CodeModule module;
    RegisterCore(module);
    Game::EventSystem().Add(DLLType::Model, std::move(module));
    Game::Scene().AddComponent<TimerComponent>();

    std::int64_t resumed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPending; ++i) {
            WaitOnTimer(-(i % kDueTimes), &resumed).Coroutine();
        }
        Game::EventSystem().Update();
        clock->SkipSecond();
    }
    Conclude(state, resumed);
}

asio::awaitable<void> WaitOnSteadyTimer(asio::io_context* context, int milliseconds, std::int64_t* resumed) {
    asio::steady_timer timer(*context, std::chrono::milliseconds(milliseconds));
    co_await timer.async_wait(asio::use_awaitable);
    ++*resumed;
}

void AsioRoutines(benchmark::State& state) {
    asio::io_context context(1);
    std::int64_t resumed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPending; ++i) {
            asio::co_spawn(context, WaitOnSteadyTimer(&context, -(i % kDueTimes), &resumed), asio::detached);
        }
        context.run();
        context.restart();
    }
    Conclude(state, resumed);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Compare(argc, argv,
                          {{.title = "A routine that starts, waits on a timer and resumes, 1,000 pending",
                            .ours = {"OrvVoid and TimerComponent", OurRoutines},
                            .peer = bench::Subject{"asio::co_spawn and steady_timer", AsioRoutines},
                            .target = 1.0 / 2}});
}
