#pragma once

#include <benchmark/benchmark.h>

#include "net/session/network_protocol.h"

/// Pipelined pings through the network layer's sessions, over loopback: a server and a client of one protocol
/// in this process, both answered by the echo peer's handlers, with 256 calls in flight. Shared by the
/// figures that set these pings beside bare sockets and beside one another.
namespace bench {

inline constexpr int kPingsInFlight = 256;
/// How many answers one repetition waits for.
inline constexpr int kPingsPerIteration = 4096;

void PingThroughSessions(benchmark::State& state, OrvModel::NetworkProtocol protocol);

}  // namespace bench
