#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/app_type.h"
#include "core/components/component.h"
#include "core/components/ref.h"
#include "net/session/network_protocol.h"
#include "net/transport/ip_end_point.h"

namespace OrvModel {

class AChannel;
class AService;
class IMessageDispatcher;
class IMessagePacker;
class Session;

/// One transport service and a session for each of its connections. It sits on the entity that holds the
/// `OpcodeTypeComponent`; a subclass's systems give it its packer and dispatcher.
class NetworkComponent : public Component {
public:
    NetworkComponent();
    ~NetworkComponent() override;

    /// Stored; nothing reads it.
    OrvModel::AppType AppType = OrvModel::AppType::None;
    /// Null for `KCP`.
    std::shared_ptr<AService> Service;
    std::unique_ptr<IMessagePacker> MessagePacker;
    std::unique_ptr<IMessageDispatcher> MessageDispatcher;

    /// A client's service. `packetSize` is the width of a TCP size prefix.
    void Awake(NetworkProtocol protocol, int packetSize);
    /// A listener's service. For WebSocket, `address` is a list of URL prefixes separated by ';'. Throws
    /// "NetworkComponent Awake Error " and the address when it cannot be parsed or bound.
    void Awake(NetworkProtocol protocol, const std::string& address, int packetSize);

    /// A session on a new outgoing connection. Throws without a service, and for WebSocket with an end point.
    Ref<Session> Create(const std::string& address);
    Ref<Session> Create(const IPEndPoint& endPoint);
    /// A session for a channel that a listener accepted.
    void OnAccept(const std::shared_ptr<AChannel>& channel);

    /// The session or an empty reference.
    Ref<Session> Get(std::int64_t id) const;
    int Count() const { return static_cast<int>(sessions.size()); }

    /// Takes the session out and disposes it; nothing when there is none.
    virtual void Remove(std::int64_t id);

    /// Pumps the service's sends; the update system calls it every frame.
    void Update();

protected:
    void OnDispose() override;

private:
    Ref<Session> CreateSession(const std::shared_ptr<AChannel>& channel);
    void RequireService() const;

    std::unordered_map<std::int64_t, std::shared_ptr<Session>> sessions;
};

}  // namespace OrvModel
