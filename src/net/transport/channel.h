#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/components/component.h"
#include "net/transport/callback_list.h"
#include "net/transport/ip_end_point.h"

namespace OrvModel {

class AService;
class IMessagePacker;
class IProtoMessage;
class MemoryStream;

enum class ChannelType {
    /// Made by this side.
    Connect = 0,
    /// Accepted by a listener.
    Accept = 1,
};

/// One connection that carries whole packets, owned by its service. What it receives and every error it
/// meets reach the main thread only; the owner of the error callback decides what an error means.
class AChannel : public ComponentWithId, public HideInHierarchy {
public:
    AChannel(AService& service, ChannelType channelType);

    /// What a channel's streams hold at first: a quiet connection keeps little, and its streams grow, up to
    /// `kMostStreamCapacity`, when traffic comes.
    static constexpr std::size_t kQuietStreamCapacity = 512;
    /// The longest packet a stream is grown for.
    static constexpr std::size_t kMostStreamCapacity = 65535;

    OrvModel::ChannelType ChannelType() const { return channelType_; }
    /// Null once the channel is disposed.
    AService* Service() const { return service_; }

    /// The last error, 0 until one is reported.
    int Error = 0;
    /// The peer; WebSocket channels leave it empty.
    std::optional<IPEndPoint> RemoteAddress;

    /// Told of every error, with its code.
    CallbackList<AChannel&, int> ErrorCallback;
    /// Given every received packet. The stream is the channel's own and holds the next packet afterwards.
    CallbackList<MemoryStream&> ReadCallback;

    /// The channel's reusable stream, in which a session builds each packet.
    virtual MemoryStream& Stream() = 0;
    virtual void Start() = 0;
    /// Copies the packet's bytes at once: the stream is free again afterwards.
    virtual void Send(MemoryStream& stream) = 0;
    /// Sends one message as a packet: the opcode, low byte first, then the body that `packer` makes of it.
    /// It is built in `Stream` and handed to `Send`; a transport may write it straight where it goes.
    virtual void SendMessage(std::uint16_t opcode, const IProtoMessage& message, IMessagePacker& packer);

protected:
    void OnRead(MemoryStream& memoryStream);
    void OnError(int error);
    /// Leaves the service.
    void OnDispose() override;

private:
    AService* service_;
    OrvModel::ChannelType channelType_;
};

}  // namespace OrvModel
