#include "net/transport/websocket/w_channel.h"

#include <charconv>
#include <cstring>

#include <fmt/core.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>

#include "core/errors.h"
#include "core/log/log.h"
#include "net/config/error_code.h"
#include "net/framing/memory_stream.h"
#include "net/transport/io_thread.h"
#include "net/transport/websocket/w_io.h"
#include "net/transport/websocket/w_service.h"

namespace OrvModel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCodeValue = boost::system::error_code;

/// Room for the longest message and one byte more, so that a longer one is seen and refused.
constexpr std::size_t kRecvCapacity = WChannel::kMaxMessageSize + 1;
constexpr std::size_t kSendCapacity = 65535;
constexpr auto kCloseTimeout = std::chrono::seconds(5);
/// The reader stops when the main thread has this much to take, and goes on at the service's next update:
/// a peer that sends faster than the main thread handles is slowed, and holds no frame for long.
constexpr std::size_t kInboxLimit = 128 * 1024;
constexpr int kLastPort = 65535;
/// What a run of queued messages may hold back before it is sent.
constexpr std::size_t kMostHeld = 64 * 1024;

using Weak = std::weak_ptr<Component>;

void AppendPacket(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    const std::size_t start = to.size();
    to.resize(start + sizeof length + bytes.size());
    std::memcpy(to.data() + start, &length, sizeof length);
    if (!bytes.empty()) {
        std::memcpy(to.data() + start + sizeof length, bytes.data(), bytes.size());
    }
}

/// The packet at `offset`, which then moves past it.
std::span<const std::uint8_t> NextPacket(const std::vector<std::uint8_t>& from, std::size_t& offset) {
    std::uint32_t length = 0;
    std::memcpy(&length, from.data() + offset, sizeof length);
    const std::span<const std::uint8_t> bytes(from.data() + offset + sizeof length, length);
    offset += sizeof length + length;
    return bytes;
}

void Configure(websocket::stream<CorkedStream>& ws, beast::role_type role) {
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(role);
    timeout.handshake_timeout = kCloseTimeout;
    ws.set_option(timeout);
    // The size is checked by the channel after every fragment, with its own error.
    ws.read_message_max(0);
    ws.binary(true);
}

/// On the I/O thread: closes once, with the given reason, and then drops the connection.
void Close(const std::shared_ptr<WChannel::Io>& io, websocket::close_reason reason) {
    if (io->closing) {
        return;
    }
    io->closing = true;
    io->ws.next_layer().corked = false;
    io->ws.async_close(reason, [io](const ErrorCodeValue&) {
        ErrorCodeValue ignored;
        beast::get_lowest_layer(io->ws).socket().close(ignored);
    });
}

/// On the I/O thread: posts the reader's news to the main thread, unless a delivery is posted already.
void PostDelivery(IoThread& thread, const Weak& self) {
    thread.PostToMain([self] {
        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
            channel->Deliver();
        }
    });
}

/// On the I/O thread: posts the delivery once the reader has gone two passes of the I/O thread without a new
/// message, that is once it waits for the socket, so that a run of messages is delivered at once.
void TriggerDelivery(IoThread& thread, const std::shared_ptr<WChannel::Io>& io, const Weak& self,
                     std::uint64_t seen, int idlePasses) {
    asio::post(io->context, [&thread, io, self, seen, idlePasses] {
        const bool progress = io->messagesRead != seen;
        bool paused = false;
        {
            const std::lock_guard lock(io->mutex);
            paused = io->paused;
        }
        if (!paused && !io->closing && (progress || idlePasses < 1)) {
            TriggerDelivery(thread, io, self, io->messagesRead, progress ? 0 : idlePasses + 1);
            return;
        }
        PostDelivery(thread, self);
    });
}

/// On the I/O thread: ends the reader with an error, reported once what it read before is delivered.
void FailRecv(IoThread& thread, const std::shared_ptr<WChannel::Io>& io, const Weak& self, int error,
              std::string message) {
    bool post = false;
    {
        const std::lock_guard lock(io->mutex);
        io->recvError = error;
        io->recvErrorMessage = std::move(message);
        post = !std::exchange(io->deliveryPosted, true);
    }
    if (post) {
        PostDelivery(thread, self);
    }
}

/// On the I/O thread: reads message after message, fragment by fragment, until the socket fails, the
/// channel closes, or the main thread has enough to take.
void ReadNext(IoThread& thread, const std::shared_ptr<WChannel::Io>& io, const Weak& self) {
    if (io->closing) {
        return;
    }
    io->ws.async_read_some(
        asio::buffer(io->reading.data() + io->received, io->reading.size() - io->received),
        [&thread, io, self](const ErrorCodeValue& error, std::size_t count) {
            if (error) {
                FailRecv(thread, io, self,
                         error == websocket::error::closed ? ErrorCode::ERR_WebsocketPeerReset
                                                           : ErrorCode::ERR_WebsocketRecvError,
                         error.message());
                return;
            }
            io->received += count;
            // Checked after every fragment: a long message is refused before it fills the buffer.
            if (io->received > WChannel::kMaxMessageSize) {
                Close(io, websocket::close_reason(websocket::close_code::too_big,
                                                  fmt::format("message too big: {0}", io->received)));
                FailRecv(thread, io, self, ErrorCode::ERR_WebsocketMessageTooBig, "");
                return;
            }
            if (!io->ws.is_message_done()) {
                ReadNext(thread, io, self);
                return;
            }
            bool post = false;
            bool pause = false;
            {
                const std::lock_guard lock(io->mutex);
                AppendPacket(io->inbox, std::span<const std::uint8_t>(io->reading.data(), io->received));
                post = !std::exchange(io->deliveryPosted, true);
                pause = io->paused = io->inbox.size() >= kInboxLimit;
            }
            io->received = 0;
            ++io->messagesRead;
            if (post) {
                TriggerDelivery(thread, io, self, io->messagesRead, 0);
            }
            if (!pause) {
                ReadNext(thread, io, self);
            }
        });
}

/// On the I/O thread: writes packet after packet while the main thread keeps queueing them.
void WriteNext(IoThread& thread, const std::shared_ptr<WChannel::Io>& io, const Weak& self) {
    if (io->closing) {
        return;
    }
    if (io->sendingOffset == io->sending.size()) {
        io->sending.clear();
        io->sendingOffset = 0;
        const std::lock_guard lock(io->mutex);
        if (io->queue.empty()) {
            io->isSending = false;
            return;
        }
        io->sending.swap(io->queue);
    }
    const std::span<const std::uint8_t> packet = NextPacket(io->sending, io->sendingOffset);
    // Held while more is to follow at once, and sent with the last of them.
    bool more = io->sendingOffset < io->sending.size();
    if (!more) {
        const std::lock_guard lock(io->mutex);
        more = !io->queue.empty();
    }
    io->ws.next_layer().corked = more && io->ws.next_layer().HeldBytes() < kMostHeld;
    io->ws.async_write(asio::buffer(packet.data(), packet.size()),
                       [&thread, io, self](const ErrorCodeValue& error, std::size_t count) {
                           if (error) {
                               thread.PostToMain([self, code = error.value(), message = error.message()] {
                                   if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
                                       channel->OnSendError(code, message);
                                   }
                               });
                               return;
                           }
                           io->written.fetch_add(count, std::memory_order_relaxed);
                           WriteNext(thread, io, self);
                       });
}

}  // namespace

WebSocketUrl ParseWebSocketUrl(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) {
        throw FormatError(fmt::format("Invalid URI: {}", url));
    }
    WebSocketUrl parts;
    parts.scheme = url.substr(0, schemeEnd);
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t pathStart = std::min(url.find('/', authorityStart), url.size());
    const std::string authority = url.substr(authorityStart, pathStart - authorityStart);
    parts.path = pathStart < url.size() ? url.substr(pathStart) : "/";
    const std::size_t colon = authority.rfind(':');
    parts.host = authority.substr(0, colon);
    const bool secure = parts.scheme == "wss" || parts.scheme == "https";
    const std::string portText =
        colon == std::string::npos ? (secure ? "443" : "80") : authority.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (parts.host.empty() || portText.empty() || error == std::errc::invalid_argument ||
        end != portText.data() + portText.size()) {
        throw FormatError(fmt::format("Invalid URI: {}", url));
    }
    if (error == std::errc::result_out_of_range || port < 0 || port > kLastPort) {
        throw FormatError(fmt::format("The port is out of range: {}", portText));
    }
    parts.port = static_cast<std::uint16_t>(port);
    return parts;
}

WChannel::WChannel(std::shared_ptr<Io> accepted, WService& service)
    : AChannel(service, ChannelType::Accept),
      service_(&service),
      io(std::move(accepted)),
      memoryStream(service.MemoryStreamManager.GetStream("message", kSendCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kRecvCapacity)),
      isConnected(true) {
    io->reading.resize(kRecvCapacity);
}

WChannel::WChannel(WService& service)
    : AChannel(service, ChannelType::Connect),
      service_(&service),
      io(std::make_shared<Io>(service.Thread().Context())),
      memoryStream(service.MemoryStreamManager.GetStream("message", kSendCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kRecvCapacity)) {
    io->reading.resize(kRecvCapacity);
    Configure(io->ws, beast::role_type::client);
}

WChannel::~WChannel() = default;

std::shared_ptr<WChannel> WChannel::Self() {
    return std::static_pointer_cast<WChannel>(shared_from_this());
}

MemoryStream& WChannel::Stream() {
    if (!memoryStream) {
        throw InvalidOperationError("WChannel已经被Dispose, 不能发送消息");
    }
    return *memoryStream;
}

void WChannel::Start() {
    if (!isConnected || !io) {
        return;
    }
    const std::shared_ptr<WChannel> pin = Self();
    if (!isRecving) {
        isRecving = true;
        StartRecv();
    }
    StartSend();
}

std::size_t WChannel::Unsent() const {
    return static_cast<std::size_t>(queued - io->written.load(std::memory_order_relaxed));
}

void WChannel::Send(MemoryStream& stream) {
    if (!io) {
        throw InvalidOperationError("WChannel已经被Dispose, 不能发送消息");
    }
    if (overflowed) {
        return;  // Ending: the error is on its way.
    }
    const std::span<const std::uint8_t> bytes = stream.Bytes();
    const std::size_t limit = service_->MaxUnsentBytes;
    if (Unsent() + bytes.size() > limit) {
        // The peer does not read. The socket goes at once, and the error is reported from the I/O thread,
        // outside the sender's call.
        overflowed = true;
        IoThread* thread = &service_->Thread();
        asio::post(io->context, [thread, io = io, self = weak_from_this(), unsent = Unsent() + bytes.size()] {
            io->closing = true;
            ErrorCodeValue ignored;
            beast::get_lowest_layer(io->ws).socket().close(ignored);
            thread->PostToMain([self, unsent] {
                if (const auto channel = std::static_pointer_cast<WChannel>(self.lock());
                    channel && channel->io) {
                    Log::Error("websocket send buffer full: {0} bytes unsent", unsent);
                    channel->OnError(ErrorCode::ERR_SendBufferFull);
                }
            });
        });
        return;
    }
    queued += bytes.size();
    bool start = false;
    {
        const std::lock_guard lock(io->mutex);
        AppendPacket(io->queue, bytes);
        start = isConnected && !io->isSending;
        io->isSending = io->isSending || start;
    }
    if (start) {
        service_->StartSend(*this);
    }
}

void WChannel::KickSend() {
    if (!io) {
        return;
    }
    IoThread* thread = &service_->Thread();
    asio::post(io->context, [thread, io = io, self = weak_from_this()] { WriteNext(*thread, io, self); });
}

void WChannel::ConnectAsync(const std::string& url) {
    IoThread* thread = &service_->Thread();
    std::weak_ptr<Component> self = weak_from_this();
    const auto report = [thread, self](int error, std::string message) {
        thread->PostToMain([self, error, message] {
            if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
                channel->OnConnectComplete(error, message);
            }
        });
    };
    WebSocketUrl parts;
    try {
        parts = ParseWebSocketUrl(url);
        if (parts.scheme != "ws" && parts.scheme != "http") {
            throw NotSupportedError(fmt::format("only ws:// addresses can be reached: {}", url));
        }
    } catch (const std::exception& error) {
        // Reported from the I/O thread like any other failure, so that it reaches whoever took the channel.
        asio::post(io->context, [report, message = std::string(error.what())] { report(1, message); });
        return;
    }
    asio::post(io->context, [io = io, report, parts] {
        auto resolver = std::make_shared<asio::ip::tcp::resolver>(io->context);
        resolver->async_resolve(
            parts.host, std::to_string(parts.port),
            [io, report, parts, resolver](const ErrorCodeValue& error,
                                          const asio::ip::tcp::resolver::results_type& found) {
                if (error) {
                    report(1, error.message());
                    return;
                }
                beast::get_lowest_layer(io->ws).async_connect(
                    found,
                    [io, report, parts](const ErrorCodeValue& connected, const asio::ip::tcp::endpoint&) {
                        if (connected) {
                            report(1, connected.message());
                            return;
                        }
                        beast::get_lowest_layer(io->ws).socket().set_option(asio::ip::tcp::no_delay(true));
                        io->ws.async_handshake(fmt::format("{}:{}", parts.host, parts.port), parts.path,
                                               [report](const ErrorCodeValue& handshake) {
                                                   report(handshake ? 1 : 0, handshake.message());
                                               });
                    });
            });
    });
}

void WChannel::OnConnectComplete(int error, const std::string& message) {
    if (!io) {
        return;
    }
    if (error != 0) {
        Log::Error("websocket connect error: {0}", message);
        OnError(ErrorCode::ERR_WebsocketConnectError);
        return;
    }
    isConnected = true;
    Start();
}

void WChannel::StartSend() {
    if (!io || overflowed) {
        return;
    }
    {
        const std::lock_guard lock(io->mutex);
        if (io->isSending || io->queue.empty()) {
            return;
        }
        io->isSending = true;
    }
    service_->StartSend(*this);
}

void WChannel::OnSendError(int error, const std::string& message) {
    if (!io || overflowed) {
        return;
    }
    Log::Error("websocket send error: {0} {1}", error, message);
    OnError(ErrorCode::ERR_WebsocketSendError);
}

void WChannel::StartRecv() {
    if (!io) {
        return;
    }
    IoThread* thread = &service_->Thread();
    asio::post(io->context, [thread, io = io, self = weak_from_this()] { ReadNext(*thread, io, self); });
}

void WChannel::ResumeRecv() {
    if (!io) {
        return;
    }
    IoThread* thread = &service_->Thread();
    asio::post(io->context, [thread, io = io, self = weak_from_this()] {
        {
            const std::lock_guard lock(io->mutex);
            if (!io->paused) {
                return;
            }
            io->paused = false;
        }
        ReadNext(*thread, io, self);
    });
}

void WChannel::Deliver() {
    // Nothing is reported once the channel is gone, or ending with its own error.
    if (!io || overflowed) {
        return;
    }
    const std::shared_ptr<WChannel> pin = Self();
    // A read callback may end the service too. What the callbacks send leaves together, at the end.
    const std::shared_ptr<Component> servicePin = service_->shared_from_this();
    const WService::SendHold hold(*service_);
    bool resume = false;
    int error = 0;
    std::string message;
    {
        const std::lock_guard lock(io->mutex);
        delivering.swap(io->inbox);
        io->deliveryPosted = false;
        resume = io->paused;
        error = std::exchange(io->recvError, 0);
        message = std::move(io->recvErrorMessage);
    }
    for (std::size_t offset = 0; offset < delivering.size();) {
        const std::span<const std::uint8_t> packet = NextPacket(delivering, offset);
        std::memcpy(recvStream->GetBuffer(), packet.data(), packet.size());
        recvStream->SetLength(packet.size());
        recvStream->Seek(0);
        try {
            OnRead(*recvStream);
        } catch (const std::exception& failure) {
            Log::Error(failure);
            delivering.clear();
            OnError(ErrorCode::ERR_WebsocketRecvError);
            return;
        }
        if (!io) {
            return;  // The read callback ended the channel.
        }
    }
    delivering.clear();
    if (error == ErrorCode::ERR_WebsocketPeerReset || error == ErrorCode::ERR_WebsocketMessageTooBig) {
        OnError(error);
    } else if (error != 0) {
        Log::Error("websocket recv error: {0}", message);
        OnError(error);
    } else if (resume) {
        service_->MarkResumeRecv(Id);
    }
}

void WChannel::OnDispose() {
    AChannel::OnDispose();
    if (io) {
        asio::post(io->context, [io = io] { Close(io, websocket::close_code::normal); });
    }
    io.reset();
    service_->MemoryStreamManager.Recycle(std::move(memoryStream));
    // The I/O thread reads into a buffer of its own, so the receive stream is free too.
    service_->MemoryStreamManager.Recycle(std::move(recvStream));
    delivering.clear();
}

}  // namespace OrvModel
