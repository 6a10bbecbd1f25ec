// Pipelined pings through the network layer's sessions over loopback WebSocket, against the same pings
// through sessions over loopback TCP, in the same run. WebSocket should take at most three times as long.

#include "harness/figure.h"
#include "net/session/network_protocol.h"
#include "pings/session_pings.h"

namespace {

using OrvModel::NetworkProtocol;

void PingOverWebSocket(benchmark::State& state) {
    bench::PingThroughSessions(state, NetworkProtocol::WebSocket);
}

void PingOverTcp(benchmark::State& state) {
    bench::PingThroughSessions(state, NetworkProtocol::TCP);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Compare(argc, argv,
                          {{.title = "Pipelined pings through sessions over loopback, 256 in flight",
                            .ours = {"WebSocket", PingOverWebSocket, "", true},
                            .peer = bench::Subject{"TCP", PingOverTcp, "", true},
                            .target = 3}});
}
