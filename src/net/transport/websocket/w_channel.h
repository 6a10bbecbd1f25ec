#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/transport/channel.h"

namespace boost::system {
class error_code;
}

namespace OrvModel {

class WService;

/// A WebSocket connection: one binary message carries one packet, without a size prefix. Its socket runs on
/// the service's context, which the main thread polls every frame, so every completion, and with it every
/// callback, runs on the main thread. A write's completion starts the next write while packets are queued,
/// and a read's completion the next read, within the same poll.
class WChannel final : public AChannel {
public:
    struct Io;

    /// The largest message that is delivered; a longer one closes the connection.
    static constexpr std::size_t kMaxMessageSize = 65535;

    /// An accepted connection whose handshake is done.
    WChannel(std::shared_ptr<Io> accepted, WService& service);
    /// An outgoing connection, not yet connected.
    explicit WChannel(WService& service);
    ~WChannel() override;

    WService& GetService() const { return *service_; }

    /// The send stream.
    MemoryStream& Stream() override;
    /// Starts the receive loop and the send loop; nothing while not connected.
    void Start() override;
    /// Queues a copy of the stream's bytes. Past the service's `MaxUnsentBytes` the channel ends with
    /// `ERR_SendBufferFull`, reported at the next poll, and what else is sent is dropped, as is what is sent
    /// after a close. Throws for a packet over `kMaxMessageSize`, which no receiver takes.
    void Send(MemoryStream& stream) override;
    /// The same as `Send` of the packet that `AChannel` builds, but the packet is written straight into the
    /// queue when the packer allows it.
    void SendMessage(std::uint16_t opcode, const IProtoMessage& message, IMessagePacker& packer) override;

    /// Connects to a "ws://host:port/path" address, then starts. A failure is logged and reported as
    /// `ERR_WebsocketConnectError`, never before the caller has had the channel back.
    void ConnectAsync(const std::string& url);

    bool IsConnected() const { return isConnected; }

    /// From the service's update: a reader that stopped for the frame goes on.
    void ResumeRecv();
    /// From the service's idle check: pings a peer silent since the last check, and drops one that stayed so.
    void CheckIdle();
    /// From the service's update: the writer that a send started during the poll begins.
    void KickSend();

protected:
    void OnDispose() override;

private:
    void StartSend();
    /// Frames what is queued into the socket's outbox, up to a bound, and starts writing it.
    void WriteNext();
    void ListenForWrites();
    void OnWritten(const boost::system::error_code& error);
    void StartRecv();
    void OnRecv(int error, const std::string& message, std::size_t count, bool done);
    void OnConnectComplete(int error, const std::string& message);
    /// Bytes sent and not yet written to the socket, the framing library's own frames among them.
    std::size_t Unsent() const;
    /// Ends the channel whose peer does not read, with `ERR_SendBufferFull` at the next poll.
    void Overflow(std::size_t unsent);
    /// Keeps the channel, not its socket, for completions that come back.
    std::shared_ptr<WChannel> Self();

    WService* service_;
    /// The socket and the send queue, which pending operations keep; null once disposed.
    std::shared_ptr<Io> io;
    std::shared_ptr<MemoryStream> memoryStream;
    std::shared_ptr<MemoryStream> recvStream;
    /// Bytes of the message being received so far.
    std::size_t received = 0;
    /// Bytes delivered in the frame `deliveredFrame` of the service.
    std::size_t deliveredBytes = 0;
    std::uint64_t deliveredFrame = 0;
    /// Bytes of every packet queued so far; `Io::written` of them are handed to the socket.
    std::uint64_t queued = 0;
    /// The channel held more unsent bytes than its service allows and is ending.
    bool overflowed = false;
    bool isConnected = false;
    bool isRecving = false;
    /// The reader stopped for the rest of the frame.
    bool isRecvPaused = false;
};

}  // namespace OrvModel
