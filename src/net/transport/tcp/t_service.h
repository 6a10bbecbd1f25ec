#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "net/transport/service.h"

namespace OrvModel {

class IoThread;
class TChannel;

/// The TCP transport: its channels, by id, and for a listener the listening socket. Its I/O thread lives as
/// long as it does.
class TService final : public AService {
public:
    /// A client: no listening socket.
    explicit TService(int packetSizeLength);
    /// A listener on `endPoint`, with a backlog of 1000. Throws when the address cannot be bound.
    TService(int packetSizeLength, const IPEndPoint& endPoint,
             std::function<void(const std::shared_ptr<AChannel>&)> acceptCallback);
    ~TService() override;

    /// 2 or 4: the width of every channel's size prefix.
    const int PacketSizeLength;

    std::shared_ptr<AChannel> GetChannel(std::int64_t id) override;
    std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& endPoint) override;
    std::shared_ptr<AChannel> ConnectChannel(const std::string& address) override;
    void Remove(std::int64_t id) override;
    /// Reads every channel that has bytes waiting, a bounded amount each, then starts the send loop of every
    /// channel that was given something to send, so that answers go out in the frame that made them.
    void Update() override;

    void MarkNeedStartSend(std::int64_t id);
    /// Has the channel read in the next update.
    void MarkReady(TChannel& channel);
    /// The port that a listener is bound to; 0 for a client.
    std::uint16_t ListeningPort() const;
    std::size_t ChannelCount() const { return idChannels.size(); }
    /// How many reads its channels have made on their sockets, counting those that found nothing.
    std::uint64_t ReadCalls() const { return readCalls; }
    void CountRead() { ++readCalls; }

    IoThread& Thread() { return *ioThread; }

protected:
    void OnDispose() override;

private:
    struct Listener;

    void AcceptAsync();
    void OnAcceptComplete(int error);

    std::unordered_map<std::int64_t, std::shared_ptr<TChannel>> idChannels;
    std::vector<std::int64_t> needStartSendChannel;
    /// The list being walked by `Update`, kept so that neither allocates in steady traffic.
    std::vector<std::int64_t> startingSendChannel;
    /// Channels to read in the next update, and the list being walked.
    std::vector<std::int64_t> readyChannel;
    std::vector<std::int64_t> readingChannel;
    std::unique_ptr<IoThread> ioThread;
    std::shared_ptr<Listener> acceptor;
    /// How long to wait before accepting again after an error; 0 after a success.
    int acceptRetryMilliseconds = 0;
    std::uint64_t readCalls = 0;
};

}  // namespace OrvModel
