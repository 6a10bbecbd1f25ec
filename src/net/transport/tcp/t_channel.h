#pragma once

#include <cstdint>
#include <memory>

#include "net/framing/circular_buffer.h"
#include "net/framing/packet_parser.h"
#include "net/transport/channel.h"

namespace OrvModel {

class TService;

/// A TCP connection. Packets go out with a size prefix and are cut out of the received bytes by the packet
/// parser. Reads and writes are made on the main thread without blocking; only the waits for a socket to be
/// ready are left to the service's I/O thread, whose completions come back through the main-thread context.
/// A wait keeps the channel's socket and buffers alive until it ends.
class TChannel final : public AChannel {
public:
    struct Io;

    /// An outgoing connection, not yet connected.
    TChannel(const IPEndPoint& endPoint, TService& service);
    /// An accepted connection, on the socket that `accepted` holds.
    TChannel(std::shared_ptr<Io> accepted, TService& service);
    ~TChannel() override;

    /// Throws once the channel is disposed.
    MemoryStream& Stream() override;
    /// Connects first when needed; then receives, and has the service start sending.
    void Start() override;
    /// Appends one size-prefixed packet to the send buffer. The service's `Update` sends it.
    void Send(MemoryStream& stream) override;
    /// Writes a small packet straight into the send buffer when the packer allows it.
    void SendMessage(std::uint16_t opcode, const IProtoMessage& message, IMessagePacker& packer) override;

    bool IsSending() const { return isSending; }
    bool IsConnected() const { return isConnected; }
    /// Sends what is buffered until the socket would block or the buffer is empty. A channel whose unsent
    /// bytes passed its service's limit ends here instead, with `ErrorCode::ERR_SendBufferFull`.
    void StartSend();
    bool IsOverfull() const { return isOverfull; }
    /// Reads what has arrived, up to `kMaxRecvBytesPerPass`, and hands over every packet it completes. True
    /// when the channel should be read again in the next frame without waiting: it found bytes lately, so
    /// more are likely. After `kEmptyPassesBeforeWait` passes that found nothing, the I/O thread waits for
    /// the socket and marks the channel again, so an idle connection costs no read.
    bool RecvPass();

    /// What one channel may read in one frame, so that a peer that never stops sending cannot hold the frame;
    /// the rest waits in the socket, and a peer that sends faster than this is slowed.
    static constexpr std::size_t kMaxRecvBytesPerPass = 64 * 1024;
    static constexpr int kEmptyPassesBeforeWait = 4;

    /// Whether the service has the channel in its list of channels to send on.
    bool needStartSend = false;
    /// Whether the service has the channel in its list of channels to read.
    bool isReady = false;

protected:
    void OnDispose() override;

private:
    void ConnectAsync();
    void OnConnectComplete(int error);
    void WaitRecv();
    void WaitSend();
    /// False when receiving stops.
    bool OnRecvComplete(std::size_t count);
    void MarkNeedStartSend();

    int packetSizeLength;
    /// The service's own, which outlives its channels.
    TService* service_;
    std::shared_ptr<Io> io;
    /// The stream in which the session builds each packet to send; `Stream`.
    std::shared_ptr<MemoryStream> memoryStream;
    /// The stream into which the parser puts each received packet, apart from the other, so that a callback
    /// may send before it has read its packet.
    std::shared_ptr<MemoryStream> recvStream;
    std::unique_ptr<PacketParser> parser;
    std::uint8_t packetSizeCache[4] = {};
    bool isConnected = false;
    bool isSending = false;
    bool isRecving = false;
    bool isConnecting = false;
    /// More than the service's limit waits to be sent; nothing more is taken.
    bool isOverfull = false;
    bool reportedOverfull = false;
    /// A wait for bytes to read is pending on the I/O thread.
    bool isWaitingRecv = false;
    /// Passes in a row that found nothing to read.
    int emptyPasses = 0;
};

}  // namespace OrvModel
