// The update and late-update passes: how they scale, and that they allocate nothing.

#include "core/components/entity.h"
#include "core/events/code_module.h"
#include "engine/engine.h"
#include "harness/allocations.h"
#include "harness/figure.h"

namespace {

using namespace OrvModel;

// Registers one Tick method for both passes, creates 100 or 10,000 components, and times an update
// followed by a late update in each iteration. The same benchmark yields both figures: the time
// for each component at the two sizes, and the allocations per iteration at the larger one. The
// tick count of the component created last shows whether the passes reached it.
constexpr int kFew = 100;
constexpr int kMany = 10'000;

struct Ticker : Component {
    void Tick() { ++ticks; }

    std::int64_t ticks = 0;
};

template <int Count>
void RunPasses(benchmark::State& state) {
    const engine::Engine run({});
    CodeModule module;
    module.AddUpdate<Ticker>("TickerUpdateSystem", &Ticker::Tick);
    module.AddLateUpdate<Ticker>("TickerLateUpdateSystem", &Ticker::Tick);
    Game::EventSystem().Add(DLLType::Model, std::move(module));
    Ref<Ticker> last;
    for (int i = 0; i < Count; ++i) {
        last = ComponentFactory::Create<Ticker>(FromPool::No);
    }

    // Taken after registration and creation, so that their allocations stay out of the figure.
    const std::uint64_t before = bench::AllocationCount();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Game::EventSystem().Update();
        Game::EventSystem().LateUpdate();
        // Read inside the loop, so that nothing allocated after the last pass is included.
        allocations = bench::AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.SetItemsProcessed(state.iterations() * Count);
    // Both passes call Tick, so 3 iterations must leave 6 ticks.
    if (last->ticks != 2 * state.iterations()) {
        state.SkipWithError("a pass missed a component");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Compare(argc, argv,
                          {{.title = "The update and late-update passes, for each component",
                            .ours = {"10,000 components", RunPasses<kMany>},
                            .peer = bench::Subject{"100 components", RunPasses<kFew>},
                            .target = 2},
                           {.title = "The update and late-update passes, allocations in a frame",
                            .ours = {"10,000 components", RunPasses<kMany>, "allocations"},
                            .target = 0}});
}
