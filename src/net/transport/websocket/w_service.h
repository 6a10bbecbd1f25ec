#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/transport/service.h"

namespace OrvModel {

class IoThread;
class WChannel;

/// The WebSocket transport. A listener serves HTTP on the addresses that its URL prefixes name, such as
/// "http://127.0.0.1:8080/", and upgrades every request below a prefix's path to a WebSocket. Prefixes on
/// one port share one listening socket, which routes each request by its path. It stops listening, and
/// closes its channels, when it is disposed.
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
    /// Lets the readers go on that waited for the main thread in the last frame.
    void Update() override;

    /// The port of the first prefix's listener; 0 for a client.
    std::uint16_t ListeningPort() const;
    IoThread& Thread() { return *ioThread; }

    /// One prefix's listening socket; only the service's source knows it.
    struct Listener;
    /// Main thread: a connection whose handshake is done.
    void OnAccepted(std::shared_ptr<void> accepted);
    /// Main thread: starts the channel's writer, or, while a delivery runs, once it ends.
    void StartSend(WChannel& channel);
    /// While one lives, the writers that sends start wait, so that what a delivery sends leaves in one go.
    class SendHold {
    public:
        explicit SendHold(WService& service) : service_(service) { ++service_.sendHolds; }
        ~SendHold();
        SendHold(const SendHold&) = delete;
        SendHold& operator=(const SendHold&) = delete;

    private:
        WService& service_;
    };
    /// Main thread: the channel's reader waits until the next update.
    void MarkResumeRecv(std::int64_t id) { resumeRecvChannels.push_back(id); }

protected:
    void OnDispose() override;

private:
    void StartAccept(const std::vector<std::string>& prefixes);

    std::unordered_map<std::int64_t, std::shared_ptr<WChannel>> channels;
    std::unique_ptr<IoThread> ioThread;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::vector<std::int64_t> resumeRecvChannels;
    int sendHolds = 0;
    std::vector<std::weak_ptr<WChannel>> heldSends;
    std::vector<std::int64_t> resumingRecvChannels;
};

}  // namespace OrvModel
