#pragma once

#include <string>

#include "net/session/network_component.h"

namespace OrvModel {

/// The network component of the outer, client-facing protocol: 2-byte size prefixes, protobuf bodies and
/// the outer dispatcher. Its protocol may be given when it is added, since the service is made in its awake
/// step.
class NetOuterComponent : public NetworkComponent {
public:
    NetworkProtocol Protocol = NetworkProtocol::TCP;

    /// The awake steps: a client, or a listener on `address`, with the set protocol or the one given.
    void AwakeClient() { AwakeClient(Protocol); }
    void AwakeClient(NetworkProtocol protocol);
    void AwakeListener(const std::string& address) { AwakeListener(address, Protocol); }
    void AwakeListener(const std::string& address, NetworkProtocol protocol);
    /// A new packer and dispatcher, also after a load pass.
    void Load();
};

}  // namespace OrvModel
