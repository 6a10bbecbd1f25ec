/*
 * Runs one transport service and owns the sessions on its connections. Accepted and outgoing
 * channels both end in `CreateSession`, which files the session under its id and then starts it.
 * `Awake` has to make a service before `Create` can connect. A session leaves through `Remove`, or
 * together with the others in `OnDispose`; both take it out of the map before disposing it,
 * because a session being disposed calls `Remove` itself.
 */
#include "net/session/network_component.h"

#include <stdexcept>
#include <vector>

#include "core/components/component_factory.h"
#include "core/errors.h"
#include "net/dispatch/i_message_dispatcher.h"
#include "net/messages/message_packer.h"
#include "net/session/session.h"
#include "net/transport/network_helper.h"
#include "net/transport/tcp/t_service.h"
#include "net/transport/websocket/w_service.h"

namespace OrvModel {
namespace {

// Empty parts are dropped and spaces are kept: "a;;b" gives "a" and "b", and an empty address
// gives an empty list.
std::vector<std::string> SplitPrefixes(const std::string& address) {
    std::vector<std::string> prefixes;
    std::size_t start = 0;
    while (start <= address.size()) {
        const std::size_t end = std::min(address.find(';', start), address.size());
        if (end > start) {
            prefixes.push_back(address.substr(start, end - start));
        }
        // Steps past the separator, or past the end after the last part: for "a;;b", of size 4,
        // `start` runs 0, 2, 3, 5 and the loop stops.
        start = end + 1;
    }
    return prefixes;
}

}  // namespace

NetworkComponent::NetworkComponent() = default;
NetworkComponent::~NetworkComponent() = default;

void NetworkComponent::Awake(NetworkProtocol protocol, int packetSize) {
    switch (protocol) {
        case NetworkProtocol::TCP:
            Service = Component::Construct<TService>(packetSize);
            break;
        case NetworkProtocol::WebSocket:
            Service = Component::Construct<WService>();
            break;
        default:
            Service.reset();
            return;
    }
    Service->SetParent(this);
}

void NetworkComponent::Awake(NetworkProtocol protocol, const std::string& address, int packetSize) {
    try {
        // Runs whenever a connection arrives later, so it looks up the component anew each time
        // and ignores the channel if it is gone.
        const auto accept = [self = Ref<NetworkComponent>(this)](const std::shared_ptr<AChannel>& channel) {
            if (NetworkComponent* network = self.Get()) {
                network->OnAccept(channel);
            }
        };
        switch (protocol) {
            case NetworkProtocol::TCP:
                Service =
                    Component::Construct<TService>(packetSize, NetworkHelper::ToIPEndPoint(address), accept);
                break;
            case NetworkProtocol::WebSocket:
                Service = Component::Construct<WService>(SplitPrefixes(address), accept);
                break;
            default:
                // Only the parse matters here: a malformed address throws as it does for TCP,
                // though no service is made.
                NetworkHelper::ToIPEndPoint(address);
                Service.reset();
                return;
        }
        Service->SetParent(this);
    } catch (...) {
        // The cause stays nested inside, so a caller can still unwrap the parse or bind error.
        std::throw_with_nested(std::runtime_error("NetworkComponent Awake Error " + address));
    }
}

void NetworkComponent::RequireService() const {
    if (!Service) {
        throw NotSupportedError("NetworkComponent has no transport for KCP: it cannot connect");
    }
}

Ref<Session> NetworkComponent::Create(const std::string& address) {
    RequireService();
    return CreateSession(Service->ConnectChannel(address));
}

Ref<Session> NetworkComponent::Create(const IPEndPoint& endPoint) {
    RequireService();
    return CreateSession(Service->ConnectChannel(endPoint));
}

void NetworkComponent::OnAccept(const std::shared_ptr<AChannel>& channel) {
    CreateSession(channel);
}

Ref<Session> NetworkComponent::CreateSession(const std::shared_ptr<AChannel>& channel) {
    const std::shared_ptr<Session> session =
        ComponentFactory::CreateWithParent<Session>(Ref<Component>(this), FromPool::Yes, channel);
    if (!sessions.emplace(session->Id, session).second) {
        throw InvalidOperationError("An item with the same key has already been added: " +
                                    std::to_string(session->Id));
    }
    const Ref<Session> result(session);
    // Comes after the map entry, since a channel that fails while starting calls `Remove`, which
    // must find the session. The local pointer keeps the object alive through that.
    session->Start();
    return result;
}

Ref<Session> NetworkComponent::Get(std::int64_t id) const {
    const auto found = sessions.find(id);
    return found == sessions.end() ? nullptr : Ref<Session>(found->second);
}

void NetworkComponent::Remove(std::int64_t id) {
    const auto found = sessions.find(id);
    if (found == sessions.end()) {
        return;
    }
    // Keeps the session alive once its entry is erased, until it has been disposed.
    const std::shared_ptr<Session> session = std::move(found->second);
    sessions.erase(found);
    session->Dispose();
}

void NetworkComponent::Update() {
    if (Service) {
        Service->Update();
    }
}

void NetworkComponent::OnDispose() {
    Component::OnDispose();
    // The loop below runs over a copy, because disposing a session can call back into `Remove` and
    // change the map under an iterator.
    std::vector<std::shared_ptr<Session>> all;
    all.reserve(sessions.size());
    for (auto& [id, session] : sessions) {
        all.push_back(session);
    }
    sessions.clear();
    for (const std::shared_ptr<Session>& session : all) {
        session->Dispose();
    }
    if (Service) {
        Service->Dispose();
        Service.reset();
    }
}

}  // namespace OrvModel
