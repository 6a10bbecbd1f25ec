/*
 * Sets up the client-facing network component: the base class makes the transport service, then
 * `Load` supplies the packer and dispatcher.
 */
#include "net/session/net_outer_component.h"

#include "net/dispatch/i_message_dispatcher.h"
#include "net/messages/message_packer.h"

namespace OrvModel {
namespace {

/// The width of the outer protocol's size prefix.
constexpr int kOuterPacketSize = 2;

}  // namespace

void NetOuterComponent::AwakeClient(NetworkProtocol protocol) {
    Protocol = protocol;
    Awake(protocol, kOuterPacketSize);
    Load();
}

void NetOuterComponent::AwakeListener(const std::string& address, NetworkProtocol protocol) {
    Protocol = protocol;
    Awake(protocol, address, kOuterPacketSize);
    Load();
}

// Sessions fetch both objects from this component at each use, so replacing them here also reaches
// the sessions already open.
void NetOuterComponent::Load() {
    MessagePacker = std::make_unique<ProtobufPacker>();
    MessageDispatcher = std::make_unique<OuterMessageDispatcher>();
}

}  // namespace OrvModel
