#pragma once

namespace OrvModel {

/// The transport of a network component. `KCP` has none here: a component with it makes no connections.
enum class NetworkProtocol {
    KCP = 0,
    TCP = 1,
    WebSocket = 2,
};

}  // namespace OrvModel
