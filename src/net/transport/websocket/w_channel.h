#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/transport/channel.h"

namespace OrvModel {

class WService;

/// A WebSocket connection: one binary message carries one packet, without a size prefix. The socket is
/// driven on the service's I/O thread, which writes one queued packet after another and reads one message
/// after another without waiting for the main thread; what it read, and every error, is posted to the main
/// thread, which alone runs the callbacks and owns the streams.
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

    /// Main thread: hands over what the reader has read, then the error that ended it.
    void Deliver();
    /// Main thread, from the service's update: lets a reader that waited for `Deliver` go on.
    void ResumeRecv();
    /// Main thread: starts the writer, which the last `Send` found idle.
    void KickSend();
    /// Main thread: a write failed.
    void OnSendError(int error, const std::string& message);

protected:
    void OnDispose() override;

private:
    void StartSend();
    void StartRecv();
    void OnConnectComplete(int error, const std::string& message);
    /// Bytes sent and not yet handed to the socket.
    std::size_t Unsent() const;
    /// Keeps the channel, not its socket, for completions that come back.
    std::shared_ptr<WChannel> Self();

    WService* service_;
    /// The socket, the send queue and `isSending`, shared with the I/O thread; null once disposed.
    std::shared_ptr<Io> io;
    std::shared_ptr<MemoryStream> memoryStream;
    std::shared_ptr<MemoryStream> recvStream;
    /// What `Deliver` took from the reader, reused.
    std::vector<std::uint8_t> delivering;
    /// Bytes of every packet queued so far; what the I/O thread has written of them is `Io::written`.
    std::uint64_t queued = 0;
    /// The channel held more unsent bytes than its service allows and is ending.
    bool overflowed = false;
    bool isConnected = false;
    bool isRecving = false;
};

}  // namespace OrvModel
