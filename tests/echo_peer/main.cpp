// A peer for tests in other languages, built on the network layer.
//
// As a server it answers `C2R_Ping` with `R2C_Ping` and `C2M_TestRequest` with an `M2C_TestResponse` of the
// same text, and prints "listening" once it is ready. It runs until SIGINT or SIGTERM, or until its standard
// input closes when that is a pipe: a test that starts it through a pipe ends it by closing the pipe, and
// one started in the background of a script, with nothing or a file on its input, runs on.
// As a client it makes those two calls, prints the answers, one a line, and exits with 0 when both came.
//
// Usage: echo_peer tcp 127.0.0.1:PORT
//        echo_peer ws http://127.0.0.1:PORT/[;http://127.0.0.1:PORT/OTHER/...]
//        echo_peer call tcp 127.0.0.1:PORT TEXT
//        echo_peer call ws ws://127.0.0.1:PORT/ TEXT

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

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

namespace {

using namespace OrvModel;

std::atomic<bool> stopping = false;

void Stop(int /*signal*/) {
    stopping = true;
}

/// Whether standard input is a pipe, whose closing tells the peer to stop.
bool InputIsAPipe() {
    struct stat input {};
    return ::fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode);
}

/// Whether the pipe on standard input has been closed; waits up to a millisecond for it.
bool InputClosed() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    if (::poll(&input, 1, 1) != 1) {
        return false;
    }
    char byte = 0;
    return ::read(STDIN_FILENO, &byte, 1) <= 0;
}

void StartFramework() {
    CodeModule module;
    RegisterCore(module);
    RegisterNet(module);
    support::RegisterEchoHandlers(module);
    Game::EventSystem().Add(DLLType::Model, std::move(module));
    Scene& scene = Game::Scene();
    scene.AddComponent<OpcodeTypeComponent>();
    scene.AddComponent<MessageDispatcherComponent>();
}

void RunFrame() {
    OneThreadSynchronizationContext::Instance().Update();
    Game::EventSystem().Update();
}

int Serve(NetworkProtocol protocol, const std::string& address) {
    const engine::Engine run({});
    StartFramework();
    Scene& scene = Game::Scene();
    const Ref<NetOuterComponent> network = scene.AddComponent<NetOuterComponent>(address, protocol);
    if (!network || !network->Service) {
        std::cerr << "echo_peer: cannot listen on " << address << "\n";
        Game::Close();
        return 1;
    }
    std::cout << "listening" << std::endl;

    // Any other input, such as /dev/null or a terminal, is at its end or never ends: it says nothing.
    const bool watchInput = InputIsAPipe();
    while (!stopping) {
        RunFrame();
        if (watchInput) {
            if (InputClosed()) {
                break;
            }
        } else {
            ::usleep(1000);
        }
    }
    Game::Close();
    return 0;
}

/// Both calls in turn; `finished` is set at the end, `succeeded` only when both were answered.
OrvVoid CallBoth(Ref<Session> session, std::string text, bool* finished, bool* succeeded) {
    try {
        C2R_Ping ping;
        auto pinging = session->Call(ping);
        const std::shared_ptr<IResponse> pong = co_await pinging;
        std::cout << "R2C_Ping " << pong->RpcId << std::endl;
        C2M_TestRequest request;
        request.Request = text;
        auto asking = session->Call(request);
        const std::shared_ptr<IResponse> answer = co_await asking;
        // A call completes only with the class its request is answered with; checked all the same.
        const auto echoed = std::dynamic_pointer_cast<M2C_TestResponse>(answer);
        if (!echoed) {
            throw std::runtime_error("the test request was not answered with an M2C_TestResponse");
        }
        std::cout << "M2C_TestResponse " << echoed->Response << std::endl;
        *succeeded = true;
    } catch (const std::exception& error) {
        std::cerr << "echo_peer: " << error.what() << "\n";
    }
    *finished = true;
}

int Call(NetworkProtocol protocol, const std::string& address, const std::string& text) {
    const engine::Engine run({});
    StartFramework();
    const Ref<NetOuterComponent> network = Game::Scene().AddComponent<NetOuterComponent>(protocol);
    bool finished = false;
    bool succeeded = false;
    CallBoth(network->Create(address), text, &finished, &succeeded);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        RunFrame();
        ::usleep(1000);
    }
    Game::Close();
    return succeeded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage =
        "usage: echo_peer tcp 127.0.0.1:PORT | ws http://127.0.0.1:PORT/[;PREFIX...] | call tcp|ws ADDRESS "
        "TEXT\n"
        "A server runs until SIGINT or SIGTERM, or until its standard input closes when that is a pipe.\n";
    if (argc == 5 && std::string(argv[1]) == "call") {
        const std::string kind = argv[2];
        if (kind != "tcp" && kind != "ws") {
            std::cerr << usage;
            return 2;
        }
        return Call(kind == "tcp" ? NetworkProtocol::TCP : NetworkProtocol::WebSocket, argv[3], argv[4]);
    }
    if (argc != 3) {
        std::cerr << usage;
        return 2;
    }
    const std::string kind = argv[1];
    if (kind != "tcp" && kind != "ws") {
        std::cerr << usage;
        return 2;
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    return Serve(kind == "tcp" ? NetworkProtocol::TCP : NetworkProtocol::WebSocket, argv[2]);
}
