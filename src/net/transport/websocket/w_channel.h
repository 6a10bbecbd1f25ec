#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/transport/channel.h"

namespace OrvModel {

class WService;

/// A WebSocket connection: one binary message carries one packet, without a size prefix. The socket is
/// driven on the service's I/O thread; the send queue, the flags and the streams belong to the main thread,
/// to which every completion is posted.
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
    /// Queues a copy of the stream's bytes.
    void Send(MemoryStream& stream) override;

    /// Connects to a "ws://host:port/path" address, then starts. A failure is logged and reported as
    /// `ERR_WebsocketConnectError`, never before the caller has had the channel back.
    void ConnectAsync(const std::string& url);

    bool IsConnected() const { return isConnected; }

protected:
    void OnDispose() override;

private:
    void StartSend();
    void OnSendComplete(int error, const std::string& message);
    void StartRecv();
    void OnRecvComplete(int error, const std::string& message, std::size_t count, bool done);
    void OnConnectComplete(int error, const std::string& message);
    /// Keeps the channel, not its socket, for completions that come back.
    std::shared_ptr<WChannel> Self();

    WService* service_;
    std::shared_ptr<Io> io;
    std::deque<std::vector<std::uint8_t>> queue;
    std::shared_ptr<MemoryStream> memoryStream;
    std::shared_ptr<MemoryStream> recvStream;
    /// Bytes of the message being received so far.
    std::size_t received = 0;
    bool isSending = false;
    bool isConnected = false;
    bool isRecving = false;
};

}  // namespace OrvModel
