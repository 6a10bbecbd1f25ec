/*
 * Drives TCP channels from the main thread: `Update` drains one list of ids to read and one of ids
 * to send on, looking each id up again so that a channel removed meanwhile is skipped. Accepting
 * runs as a loop across two threads, in which the I/O thread ends an accept and posts the result,
 * and the main thread makes the channel and then starts the next accept. One accept at most is
 * pending, which lets both threads use the same `accepted` socket in turn.
 */
#include "net/transport/tcp/t_service.h"

#include <algorithm>
#include <chrono>

#include <boost/asio/steady_timer.hpp>

#include "core/log/log.h"
#include "net/transport/io_thread.h"
#include "net/transport/network_helper.h"
#include "net/transport/tcp/t_channel.h"
#include "net/transport/tcp/t_io.h"

namespace OrvModel {
namespace {

namespace asio = boost::asio;
constexpr int kBacklog = 1000;
/// A lasting accept error, such as running out of descriptors, is retried ever more slowly up to this.
constexpr int kFirstAcceptRetryMilliseconds = 10;
constexpr int kLastAcceptRetryMilliseconds = 1000;

}  // namespace

// Held by shared pointer because a pending accept or retry wait keeps it alive after the service
// has let go.
struct TService::Listener {
    explicit Listener(asio::io_context& context) : acceptor(context), retry(context), accepted(context) {}

    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer retry;
    /// The socket of the one accept that is pending. The I/O thread fills it before it posts the completion.
    asio::ip::tcp::socket accepted;
    /// Null once the service is gone. Main thread only.
    TService* owner = nullptr;
};

TService::TService(int packetSizeLength)
    : PacketSizeLength(packetSizeLength), ioThread(std::make_unique<IoThread>()) {}

TService::TService(int packetSizeLength, const IPEndPoint& endPoint,
                   std::function<void(const std::shared_ptr<AChannel>&)> acceptCallback)
    : TService(packetSizeLength) {
    AcceptCallback += std::move(acceptCallback);
    acceptor = std::make_shared<Listener>(ioThread->Context());
    acceptor->owner = this;
    asio::ip::tcp::acceptor& socket = acceptor->acceptor;
    // The option has to be set between open and bind to affect the bind. These calls throw on
    // failure; the delegated constructor has finished by then, so the destructor still runs and
    // stops the thread.
    socket.open(asio::ip::tcp::v4());
    socket.set_option(asio::socket_base::reuse_address(true));
    socket.bind(ToAsio(endPoint));
    socket.listen(kBacklog);
    AcceptAsync();
}

TService::~TService() {
    // Without a disposal, at least the sockets close before the thread goes.
    if (acceptor) {
        acceptor->owner = nullptr;
        boost::system::error_code ignored;
        acceptor->acceptor.close(ignored);
    }
    ioThread->Stop();
}

std::shared_ptr<AChannel> TService::GetChannel(std::int64_t id) {
    const auto found = idChannels.find(id);
    return found == idChannels.end() ? nullptr : found->second;
}

std::shared_ptr<AChannel> TService::ConnectChannel(const IPEndPoint& endPoint) {
    auto channel = std::make_shared<TChannel>(endPoint, *this);
    idChannels[channel->Id] = channel;
    return channel;
}

std::shared_ptr<AChannel> TService::ConnectChannel(const std::string& address) {
    return ConnectChannel(NetworkHelper::ToIPEndPoint(address));
}

// `needStartSend` is true just while the id waits in the list, so many packets sent in one frame
// queue the channel once.
void TService::MarkNeedStartSend(std::int64_t id) {
    const auto found = idChannels.find(id);
    if (found == idChannels.end() || found->second->needStartSend) {
        return;
    }
    found->second->needStartSend = true;
    needStartSendChannel.push_back(id);
}

void TService::Remove(std::int64_t id) {
    const auto found = idChannels.find(id);
    if (found == idChannels.end()) {
        return;
    }
    // Taken out of the map before `Dispose`, so that a nested `Remove` of the same id finds
    // nothing; the local pointer keeps the channel alive until the end.
    const std::shared_ptr<TChannel> channel = std::move(found->second);
    idChannels.erase(found);
    channel->Dispose();
}

void TService::MarkReady(TChannel& channel) {
    if (channel.isReady) {
        return;
    }
    channel.isReady = true;
    readyChannel.push_back(channel.Id);
}

void TService::Update() {
    // Channels marked while this walks, by a callback that makes a new one, go into the fresh list.
    readingChannel.swap(readyChannel);
    for (const std::int64_t id : readingChannel) {
        const auto found = idChannels.find(id);
        if (found == idChannels.end()) {
            continue;
        }
        // A copy, since a callback inside `RecvPass` may remove the channel and erase the map
        // entry.
        const std::shared_ptr<TChannel> channel = found->second;
        // Cleared before the read, so that a mark made during it is queued for the next frame
        // instead of being dropped as a duplicate.
        channel->isReady = false;
        try {
            if (channel->RecvPass()) {
                MarkReady(*channel);
            }
        } catch (const std::exception& error) {
            Log::Error(error);
        }
    }
    // Must be empty before the next swap, or these ids would come back as ready.
    readingChannel.clear();

    // Sends marked while this walks, by a callback of a failing channel, go into the fresh list for the next
    // frame.
    startingSendChannel.swap(needStartSendChannel);
    for (const std::int64_t id : startingSendChannel) {
        const auto found = idChannels.find(id);
        if (found == idChannels.end()) {
            continue;
        }
        const std::shared_ptr<TChannel> channel = found->second;
        channel->needStartSend = false;
        // A channel already sending is left alone, unless it is overfull: then `StartSend` has to
        // run to end it.
        if (channel->IsSending() && !channel->IsOverfull()) {
            continue;
        }
        try {
            channel->StartSend();
        } catch (const std::exception& error) {
            Log::Error(error);
        }
    }
    startingSendChannel.clear();
}

std::uint16_t TService::ListeningPort() const {
    if (!acceptor) {
        return 0;
    }
    boost::system::error_code error;
    // On failure the endpoint is a default one, whose port is 0.
    return acceptor->acceptor.local_endpoint(error).port();
}

void TService::AcceptAsync() {
    // The handler runs on the I/O thread, so it takes the thread object and the listener, not the
    // service, whose members belong to the main thread.
    IoThread* thread = ioThread.get();
    acceptor->acceptor.async_accept(
        acceptor->accepted, [listener = acceptor, thread](const boost::system::error_code& error) {
            // Weak: what the main thread holds must not outlive the context.
            thread->PostToMain([weak = std::weak_ptr(listener), code = error.value()] {
                const auto held = weak.lock();
                if (held && held->owner != nullptr) {
                    held->owner->OnAcceptComplete(code);
                }
            });
        });
}

void TService::OnAcceptComplete(int error) {
    if (!acceptor || IsDisposed()) {
        return;
    }
    if (error != 0) {
        Log::Error("accept error {0}", std::error_code(error, std::system_category()).message());
        boost::system::error_code ignored;
        // An accept needs a socket that is not open, so whatever the failed one left is closed
        // before the retry.
        acceptor->accepted.close(ignored);
        // Doubles within the bounds: 0 becomes 10, then 20, 40 and so on to 640, and 1280 is cut
        // to 1000.
        acceptRetryMilliseconds = std::clamp(acceptRetryMilliseconds * 2, kFirstAcceptRetryMilliseconds,
                                             kLastAcceptRetryMilliseconds);
        acceptor->retry.expires_after(std::chrono::milliseconds(acceptRetryMilliseconds));
        IoThread* thread = ioThread.get();
        acceptor->retry.async_wait([listener = acceptor, thread](const boost::system::error_code& waited) {
            // The wait was cancelled, as disposal does.
            if (waited) {
                return;
            }
            thread->PostToMain([weak = std::weak_ptr(listener)] {
                const auto held = weak.lock();
                if (held && held->owner != nullptr) {
                    held->owner->AcceptAsync();
                }
            });
        });
        return;
    }
    acceptRetryMilliseconds = 0;
    auto io = std::make_shared<TChannel::Io>(ioThread->Context());
    // No accept is pending here, so the main thread may move the socket out. A fresh one must be
    // in place before `AcceptAsync` runs again.
    io->socket = std::move(acceptor->accepted);
    acceptor->accepted = asio::ip::tcp::socket(ioThread->Context());
    try {
        auto channel = std::make_shared<TChannel>(std::move(io), *this);
        // Registered before the callback, which can then find or remove the channel by its id.
        idChannels[channel->Id] = channel;
        OnAccept(channel);
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
    // The accept callback may have disposed the service, which resets `acceptor`.
    if (acceptor && !IsDisposed()) {
        AcceptAsync();
    }
}

void TService::OnDispose() {
    AService::OnDispose();
    // The ids are copied first because `Remove` erases from the map, which would invalidate an
    // iterator walking it.
    std::vector<std::int64_t> ids;
    ids.reserve(idChannels.size());
    for (const auto& [id, channel] : idChannels) {
        ids.push_back(id);
    }
    for (const std::int64_t id : ids) {
        Remove(id);
    }
    if (acceptor) {
        // A completion already posted to the main thread then finds no owner, or no listener, and
        // does nothing.
        acceptor->owner = nullptr;
        boost::system::error_code ignored;
        acceptor->acceptor.close(ignored);
        acceptor->retry.cancel();
        acceptor.reset();
    }
    // Joined now, so that nothing is posted to the game after its service went.
    ioThread->Stop();
}

}  // namespace OrvModel
