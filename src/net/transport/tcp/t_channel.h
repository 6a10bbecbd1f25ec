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

    bool IsSending() const { return isSending; }
    bool IsConnected() const { return isConnected; }
    /// Sends what is buffered until the socket would block or the buffer is empty.
    void StartSend();
    /// Reads what has arrived while the channel waits to be told so, without waiting for the I/O thread.
    void PollRecv();

    /// Whether the service has the channel in its list of channels to send on.
    bool needStartSend = false;

protected:
    void OnDispose() override;

private:
    void ConnectAsync();
    void OnConnectComplete(int error);
    void StartRecv();
    void WaitRecv();
    void WaitSend();
    /// False when receiving stops.
    bool OnRecvComplete(std::size_t count);
    void MarkNeedStartSend();

    int packetSizeLength;
    /// The service's own, which outlives its channels.
    TService* service_;
    std::shared_ptr<Io> io;
    std::shared_ptr<MemoryStream> memoryStream;
    std::unique_ptr<PacketParser> parser;
    std::uint8_t packetSizeCache[4] = {};
    bool isConnected = false;
    bool isSending = false;
    bool isRecving = false;
    bool isConnecting = false;
    /// A wait for bytes to read is pending on the I/O thread.
    bool isWaitingRecv = false;
};

}  // namespace OrvModel
