#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/transport/service.h"
#include "net/transport/websocket/w_channel.h"

namespace boost::asio {
class io_context;
}

namespace OrvModel {

class ReadyExecutor;

/// The WebSocket transport. A listener serves HTTP on the addresses that its URL prefixes name, such as
/// "http://127.0.0.1:8080/", and upgrades every request below a prefix's path to a WebSocket. Prefixes on
/// one port share one listening socket, which routes each request by its path. It stops listening, and
/// closes its channels, when it is disposed.
///
/// Its sockets, and its channels' sockets, run on a context of its own that `Update` polls on the main
/// thread, once a frame: every completion and callback runs there, and no thread waits between.
class WService final : public AService {
public:
    /// A client.
    WService();
    /// A listener. Throws when a prefix cannot be parsed or bound.
    WService(const std::vector<std::string>& prefixes,
             std::function<void(const std::shared_ptr<AChannel>&)> acceptCallback);
    ~WService() override;

    std::shared_ptr<AChannel> GetChannel(std::int64_t id) override;
    /// Throws `NotImplementedError`: a WebSocket needs an address.
    std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& endPoint) override;
    /// Starts connecting to a "ws://host:port/path" address and returns the channel at once.
    std::shared_ptr<AChannel> ConnectChannel(const std::string& address) override;
    void Remove(std::int64_t id) override;
    /// Lets the readers go on that stopped for the last frame, then runs every completion that is ready.
    void Update() override;

    /// The port of the first prefix's listener; 0 for a client.
    std::uint16_t ListeningPort() const;
    /// Where the sockets of the service and its channels run: polled by `Update`, on the main thread.
    boost::asio::io_context& Context();
    /// Where the channels' reads and writes complete: run by `Update` too, back to back.
    ReadyExecutor Ready();
    /// The number of updates so far.
    std::uint64_t Frame() const { return frame; }

    /// One prefix's listening socket; only the service's source knows it.
    struct Listener;
    /// A connection whose handshake is done.
    void OnAccepted(const std::shared_ptr<WChannel::Io>& accepted);
    /// Whether `Update` is running completions.
    bool IsPolling() const { return polling; }
    /// The channel's writer begins once the completions that are ready have run.
    void StartSendAfterPoll(WChannel& channel);
    /// The channel's reader waits until the next update.
    void MarkResumeRecv(std::int64_t id) { resumeRecvChannels.push_back(id); }

protected:
    void OnDispose() override;

private:
    void StartAccept(const std::vector<std::string>& prefixes);
    void CheckIdleLater();

    /// First, so that the sockets of the channels and listeners below go before their context.
    struct Poller;
    std::unique_ptr<Poller> poller;
    std::unordered_map<std::int64_t, std::shared_ptr<WChannel>> channels;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::vector<std::int64_t> resumeRecvChannels;
    std::uint64_t frame = 0;
    bool polling = false;
    std::vector<std::weak_ptr<WChannel>> sendsAfterPoll;
    std::vector<std::weak_ptr<WChannel>> startingSends;
    std::vector<std::int64_t> resumingRecvChannels;
};

}  // namespace OrvModel
