#pragma once

#include <memory>
#include <string>

#include "core/components/entity.h"
#include "net/dispatch/message_dispatcher_component.h"
#include "net/dispatch/opcode_type_component.h"
#include "net/echo_peer/echo_handlers.h"
#include "net/registration.h"
#include "net/session/net_outer_component.h"
#include "net/session/session.h"
#include "net/support/net_test.h"
#include "net/transport/tcp/t_service.h"
#include "net/transport/websocket/w_service.h"

namespace support {

/// One end of a conversation: an entity with its own opcode table and network component.
class ServerSide : public OrvModel::Entity {};
class ClientSide : public OrvModel::Entity {};

/// The outer protocol on both ends, in one process, with the echo handlers on the root scene's dispatcher.
class SessionTest : public NetTest {
protected:
    void Register(OrvModel::CodeModule& module) override {
        OrvModel::RegisterNet(module);
        RegisterEchoHandlers(module);
    }

    void SetUp() override {
        NetTest::SetUp();
        OrvModel::Scene& scene = OrvModel::Game::Scene();
        scene.AddComponent<OrvModel::OpcodeTypeComponent>();
        scene.AddComponent<OrvModel::MessageDispatcherComponent>();
        client = AddNetwork<ClientSide>();
    }

    template <class Side, class... Arguments>
    OrvModel::Ref<OrvModel::NetOuterComponent> AddNetwork(const Arguments&... arguments) {
        const OrvModel::Ref<Side> side = OrvModel::Game::Scene().AddComponent<Side>();
        side->template AddComponent<OrvModel::OpcodeTypeComponent>();
        return side->template AddComponent<OrvModel::NetOuterComponent>(arguments...);
    }

    /// A TCP or WebSocket listener on loopback; returns the address that a client reaches it at.
    std::string Listen(OrvModel::NetworkProtocol protocol = OrvModel::NetworkProtocol::TCP) {
        using OrvModel::NetworkProtocol;
        if (protocol == NetworkProtocol::TCP) {
            server = AddNetwork<ServerSide>(std::string("127.0.0.1:0"), protocol);
            const auto port = std::static_pointer_cast<OrvModel::TService>(server->Service)->ListeningPort();
            return fmt::format("127.0.0.1:{}", port);
        }
        server = AddNetwork<ServerSide>(std::string("http://127.0.0.1:0/"), protocol);
        const auto port = std::static_pointer_cast<OrvModel::WService>(server->Service)->ListeningPort();
        return fmt::format("ws://127.0.0.1:{}/", port);
    }

    bool Pump(const std::function<bool()>& done, double seconds = 5) {
        return PumpUntil(
            done, [this] { RunFrames(1); }, seconds);
    }

    OrvModel::Ref<OrvModel::NetOuterComponent> client;
    OrvModel::Ref<OrvModel::NetOuterComponent> server;
};

}  // namespace support
