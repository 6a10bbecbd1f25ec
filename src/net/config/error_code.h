#pragma once

#include <cstdint>

/// The failure codes of the network layer: a channel's `Error`, a session's, and the `Error` field of every
/// response. The framework's own codes start at 100000; a channel also reports the socket layer's numbers
/// unchanged. Codes above `ERR_Exception` are the application's results, which a remote call hands back.
namespace OrvModel::ErrorCode {

inline constexpr std::int32_t ERR_Success = 0;

inline constexpr std::int32_t ERR_MyErrorCode = 100000;

inline constexpr std::int32_t ERR_NotFoundActor = 100002;
inline constexpr std::int32_t ERR_ActorNoMailBoxComponent = 100003;
inline constexpr std::int32_t ERR_ActorRemove = 100004;
/// A received packet could not be decoded.
inline constexpr std::int32_t ERR_PacketParserError = 100005;
inline constexpr std::int32_t ERR_ConnectGateKeyError = 100006;

inline constexpr std::int32_t ERR_RpcFail = 102001;
inline constexpr std::int32_t ERR_ReloadFail = 102003;
inline constexpr std::int32_t ERR_KcpCantConnect = 102005;
/// Shares its number with `ERR_KcpCantConnect`; peers know it by that number.
inline constexpr std::int32_t ERR_ActorNotOnline = 102005;
inline constexpr std::int32_t ERR_KcpChannelTimeout = 102006;
inline constexpr std::int32_t ERR_KcpRemoteDisconnect = 102007;
/// A TCP receive or send moved no bytes.
inline constexpr std::int32_t ERR_PeerDisconnect = 102008;
inline constexpr std::int32_t ERR_SocketCantSend = 102009;
/// A received TCP size field was out of range.
inline constexpr std::int32_t ERR_SocketError = 102010;
inline constexpr std::int32_t ERR_KcpWaitSendSizeTooLarge = 102011;
/// A channel's unsent bytes passed its service's `MaxUnsentBytes`: the peer is not reading.
inline constexpr std::int32_t ERR_SendBufferFull = 102012;
/// An answer came under a call's id with another class than the call's request is answered with.
inline constexpr std::int32_t ERR_RpcWrongResponse = 102013;

/// The WebSocket peer sent a close message.
inline constexpr std::int32_t ERR_WebsocketPeerReset = 103001;
/// A WebSocket message over 65535 bytes.
inline constexpr std::int32_t ERR_WebsocketMessageTooBig = 103002;
inline constexpr std::int32_t ERR_WebsocketError = 103003;
inline constexpr std::int32_t ERR_WebsocketConnectError = 103004;
inline constexpr std::int32_t ERR_WebsocketSendError = 103005;
inline constexpr std::int32_t ERR_WebsocketRecvError = 103006;

/// The last code that makes a remote call fail.
inline constexpr std::int32_t ERR_Exception = 200000;

inline constexpr std::int32_t ERR_AccountOrPasswordError = 200102;
inline constexpr std::int32_t ERR_ActorLocationNotFound = 200103;

/// Whether a response with this code fails the remote call: every code but 0 up to `ERR_Exception`,
/// negative ones included.
constexpr bool IsRpcNeedThrowException(std::int32_t error) {
    return error != ERR_Success && error <= ERR_Exception;
}

}  // namespace OrvModel::ErrorCode
