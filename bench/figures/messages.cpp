// Message bodies in and out of a channel's stream, the way sessions use them: decoded into the one prototype
// of their opcode and encoded after the two opcode bytes. Steady traffic should allocate nothing.

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "harness/allocations.h"
#include "harness/figure.h"
#include "net/framing/memory_stream.h"
#include "net/messages/outer_messages.h"
#include "net/messages/protobuf_helper.h"

namespace {

using namespace OrvModel;

constexpr std::size_t kOpcodeBytes = 2;
constexpr int kUnits = 3;

G2C_EnterMap MakeEnterMap() {
    G2C_EnterMap enter;
    enter.UnitId = 1'000'000'007;
    enter.RpcId = 42;
    enter.Message = "欢迎光临";
    for (int i = 0; i < kUnits; ++i) {
        auto unit = std::make_unique<UnitInfo>();
        unit->UnitId = 100 + i;
        unit->X = 1.5f * i;
        unit->Y = -2.0f;
        unit->Z = 0.25f;
        enter.Units.push_back(std::move(unit));
    }
    return enter;
}

/// A received packet as the channel leaves it: opcode bytes, then the body, positioned at the body.
MemoryStream ReceivedPacket() {
    MemoryStream stream(256);
    stream.SetLength(kOpcodeBytes);
    ProtobufHelper::ToStream(MakeEnterMap(), stream);
    stream.Seek(kOpcodeBytes);
    return stream;
}

void DecodeOurs(benchmark::State& state) {
    const engine::Engine run({});
    const MemoryStream stream = ReceivedPacket();
    G2C_EnterMap prototype;
    // The first decodes fill the pool with the nested units and size its two queues.
    for (int i = 0; i < 3; ++i) {
        ProtobufHelper::FromStream(prototype, stream);
    }

    const std::uint64_t before = bench::AllocationCount();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        ProtobufHelper::FromStream(prototype, stream);
        benchmark::DoNotOptimize(prototype.Units.data());
        allocations = bench::AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    if (prototype.Units.size() != kUnits || prototype.Units[2]->UnitId != 102) {
        state.SkipWithError("the message was not decoded whole");
    }
}

void EncodeOurs(benchmark::State& state) {
    const engine::Engine run({});
    const G2C_EnterMap enter = MakeEnterMap();
    MemoryStream stream(256);

    const std::uint64_t before = bench::AllocationCount();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        stream.SetLength(kOpcodeBytes);
        ProtobufHelper::ToStream(enter, stream);
        benchmark::DoNotOptimize(stream.GetBuffer());
        allocations = bench::AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string title = "A G2C_EnterMap of three units";
    return bench::Compare(argc, argv,
                          {{.title = title + ", allocations in decoding one into its prototype",
                            .ours = {"ProtobufHelper::FromStream", DecodeOurs, "allocations"},
                            .target = 0},
                           {.title = title + ", allocations in encoding one after the opcode",
                            .ours = {"ProtobufHelper::ToStream", EncodeOurs, "allocations"},
                            .target = 0}});
}
