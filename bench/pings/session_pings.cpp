#include "pings/session_pings.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "core/async/one_thread_synchronization_context.h"
#include "core/components/entity.h"
#include "core/events/code_module.h"
#include "core/events/event_system.h"
#include "core/game.h"
#include "core/registration.h"
#include "engine/engine.h"
#include "net/dispatch/message_dispatcher_component.h"
#include "net/dispatch/opcode_type_component.h"
#include "net/echo_peer/echo_handlers.h"
#include "net/messages/outer_messages.h"
#include "net/registration.h"
#include "net/session/net_outer_component.h"
#include "net/session/session.h"
#include "net/transport/tcp/t_service.h"
#include "net/transport/websocket/w_service.h"

namespace bench {
namespace {

using namespace OrvModel;

class ServerSide : public Entity {};
class ClientSide : public Entity {};

/// One of the pings in flight: it calls again as soon as it is answered, until told to stop.
OrvVoid KeepPinging(Ref<Session> session, std::int64_t* answered, const bool* stopping) {
    C2R_Ping ping;
    try {
        while (!*stopping && session) {
            auto call = session->Call(ping);
            co_await call;
            ++*answered;
        }
    } catch (const std::exception&) {
        // The session closed at the end of the run.
    }
}

template <class Side, class... Arguments>
Ref<NetOuterComponent> AddNetwork(const Arguments&... arguments) {
    const Ref<Side> side = Game::Scene().AddComponent<Side>();
    side->template AddComponent<OpcodeTypeComponent>();
    return side->template AddComponent<NetOuterComponent>(arguments...);
}

void RunFrame() {
    OneThreadSynchronizationContext::Instance().Update();
    Game::EventSystem().Update();
}

}  // namespace

void PingThroughSessions(benchmark::State& state, NetworkProtocol protocol) {
    const engine::Engine run({});
    CodeModule module;
    RegisterCore(module);
    RegisterNet(module);
    // The echo peer's own answers, so that both ends are what a real peer would run.
    support::RegisterEchoHandlers(module);
    Game::EventSystem().Add(DLLType::Model, std::move(module));
    Game::Scene().AddComponent<OpcodeTypeComponent>();
    Game::Scene().AddComponent<MessageDispatcherComponent>();
    const bool tcp = protocol == NetworkProtocol::TCP;
    const Ref<NetOuterComponent> server =
        AddNetwork<ServerSide>(std::string(tcp ? "127.0.0.1:0" : "http://127.0.0.1:0/"), protocol);
    const Ref<NetOuterComponent> client = AddNetwork<ClientSide>(protocol);
    const std::uint16_t port = tcp ? std::static_pointer_cast<TService>(server->Service)->ListeningPort()
                                   : std::static_pointer_cast<WService>(server->Service)->ListeningPort();
    const Ref<Session> session =
        client->Create(tcp ? fmt::format("127.0.0.1:{}", port) : fmt::format("ws://127.0.0.1:{}/", port));

    std::int64_t answered = 0;
    bool stopping = false;
    for (int i = 0; i < kPingsInFlight; ++i) {
        KeepPinging(session, &answered, &stopping);
    }
    // Connected and answering before the clock starts. Waiting, not spinning, so that a count of instructions
    // holds only the pings.
    while (answered < kPingsInFlight && session) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) {
        const std::int64_t goal = answered + kPingsPerIteration;
        while (answered < goal && session) {
            RunFrame();
        }
    }
    if (!session) {
        state.SkipWithError("the session closed");
    }
    state.SetItemsProcessed(state.iterations() * kPingsPerIteration);
    stopping = true;
    Game::Close();
}

}  // namespace bench
