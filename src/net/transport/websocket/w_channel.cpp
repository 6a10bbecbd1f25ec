#include "net/transport/websocket/w_channel.h"

#include <array>
#include <charconv>
#include <cstring>
#include <random>

#include <fmt/core.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>

#include "core/errors.h"
#include "core/log/log.h"
#include "net/config/error_code.h"
#include "net/framing/memory_stream.h"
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
/// What one channel delivers in a frame before its reader waits for the next: a peer that sends faster than
/// the main thread handles is slowed, and holds no frame for long.
constexpr std::size_t kFrameBudget = 128 * 1024;
constexpr int kLastPort = 65535;
/// What a run of queued messages may hold back before it is sent.
constexpr std::size_t kMostHeld = 64 * 1024;

void AppendPacket(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    const std::size_t start = to.size();
    to.resize(start + sizeof length + bytes.size());
    std::memcpy(to.data() + start, &length, sizeof length);
    if (!bytes.empty()) {
        std::memcpy(to.data() + start + sizeof length, bytes.data(), bytes.size());
    }
}

/// Appends one whole binary message, masked when `io` masks.
void AppendFrame(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> payload, WChannel::Io& io) {
    std::array<std::uint8_t, 14> header{};
    std::size_t length = 0;
    header[length++] = 0x82;  // The last frame of its message, binary.
    const std::uint8_t maskBit = io.masks ? 0x80 : 0;
    const std::uint64_t size = payload.size();
    if (size < 126) {
        header[length++] = static_cast<std::uint8_t>(maskBit | size);
    } else if (size <= 0xFFFF) {
        header[length++] = maskBit | 126;
        header[length++] = static_cast<std::uint8_t>(size >> 8);
        header[length++] = static_cast<std::uint8_t>(size);
    } else {
        header[length++] = maskBit | 127;
        for (int shift = 56; shift >= 0; shift -= 8) {
            header[length++] = static_cast<std::uint8_t>(size >> shift);
        }
    }
    std::array<std::uint8_t, 4> key{};
    if (io.masks) {
        // xorshift64*: the keys only need to be unlike one another.
        io.maskState ^= io.maskState >> 12;
        io.maskState ^= io.maskState << 25;
        io.maskState ^= io.maskState >> 27;
        const std::uint64_t next = io.maskState * 2685821657736338717ULL;
        std::memcpy(key.data(), &next, key.size());
        std::memcpy(header.data() + length, key.data(), key.size());
        length += key.size();
    }
    const std::size_t start = to.size();
    to.resize(start + length + payload.size());
    std::uint8_t* out = to.data() + start;
    std::memcpy(out, header.data(), length);
    out += length;
    if (!io.masks) {
        if (!payload.empty()) {
            std::memcpy(out, payload.data(), payload.size());
        }
        return;
    }
    for (std::size_t i = 0; i < payload.size(); ++i) {
        out[i] = payload[i] ^ key[i & 3];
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

void Configure(websocket::stream<OutboxStream>& ws, beast::role_type role) {
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(role);
    timeout.handshake_timeout = kCloseTimeout;
    ws.set_option(timeout);
    // The size is checked by the channel after every fragment, with its own error.
    ws.read_message_max(0);
    ws.binary(true);
}

/// Closes once, with the given reason, and then drops the connection.
void Close(const std::shared_ptr<WChannel::Io>& io, websocket::close_reason reason) {
    if (io->closing) {
        return;
    }
    io->closing = true;
    if (!io->ws.is_open()) {
        // Still connecting: the handshake's own read is pending, and there is no one to say goodbye to.
        ErrorCodeValue ignored;
        beast::get_lowest_layer(io->ws).socket().close(ignored);
        return;
    }
    io->ws.async_close(reason, [io](const ErrorCodeValue&) {
        ErrorCodeValue ignored;
        beast::get_lowest_layer(io->ws).socket().close(ignored);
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
      isConnected(true) {}

WChannel::WChannel(WService& service)
    : AChannel(service, ChannelType::Connect),
      service_(&service),
      io(Io::Make(service.Context(), service.Ready())),
      memoryStream(service.MemoryStreamManager.GetStream("message", kSendCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kRecvCapacity)) {
    Configure(io->ws, beast::role_type::client);
    io->masks = true;
    std::random_device seed;
    io->maskState = (static_cast<std::uint64_t>(seed()) << 32) | seed() | 1;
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
    ListenForWrites();
    if (!isRecving) {
        isRecving = true;
        io->reader = pin;
        io->recvBuffer = recvStream;
        StartRecv();
    }
    StartSend();
}

std::size_t WChannel::Unsent() const {
    return static_cast<std::size_t>(queued - io->written);
}

void WChannel::Send(MemoryStream& stream) {
    if (!io) {
        throw InvalidOperationError("WChannel已经被Dispose, 不能发送消息");
    }
    if (overflowed) {
        return;  // Ending: the error is on its way.
    }
    const std::span<const std::uint8_t> bytes = stream.Bytes();
    if (Unsent() + bytes.size() > service_->MaxUnsentBytes) {
        // The peer does not read. The socket goes at once, and the error is reported at the next poll,
        // outside the sender's call.
        overflowed = true;
        io->closing = true;
        ErrorCodeValue ignored;
        beast::get_lowest_layer(io->ws).socket().close(ignored);
        asio::post(service_->Context(), [self = weak_from_this(), unsent = Unsent() + bytes.size()] {
            if (const auto channel = std::static_pointer_cast<WChannel>(self.lock());
                channel && channel->io) {
                Log::Error("websocket send buffer full: {0} bytes unsent", unsent);
                channel->OnError(ErrorCode::ERR_SendBufferFull);
            }
        });
        return;
    }
    queued += bytes.size();
    AppendPacket(io->queue, bytes);
    if (isConnected) {
        StartSend();
    }
}

void WChannel::ConnectAsync(const std::string& url) {
    std::weak_ptr<Component> self = weak_from_this();
    const auto report = [self](int error, std::string message) {
        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
            channel->OnConnectComplete(error, message);
        }
    };
    WebSocketUrl parts;
    try {
        parts = ParseWebSocketUrl(url);
        if (parts.scheme != "ws" && parts.scheme != "http") {
            throw NotSupportedError(fmt::format("only ws:// addresses can be reached: {}", url));
        }
    } catch (const std::exception& error) {
        // Reported at the next poll like any other failure, so that it reaches whoever took the channel.
        asio::post(service_->Context(),
                   [report, message = std::string(error.what())] { report(1, message); });
        return;
    }
    auto resolver = std::make_shared<asio::ip::tcp::resolver>(service_->Context());
    resolver->async_resolve(
        parts.host, std::to_string(parts.port),
        [io = io, report, parts, resolver](const ErrorCodeValue& error,
                                           const asio::ip::tcp::resolver::results_type& found) {
            if (error) {
                report(1, error.message());
                return;
            }
            beast::get_lowest_layer(io->ws).async_connect(
                found, [io, report, parts](const ErrorCodeValue& connected, const asio::ip::tcp::endpoint&) {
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

void WChannel::ListenForWrites() {
    io->ws.next_layer().onWritten = [self = weak_from_this()](const ErrorCodeValue& error) {
        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
            channel->OnWritten(error);
        }
    };
}

void WChannel::OnWritten(const ErrorCodeValue& error) {
    if (!io || overflowed) {
        return;
    }
    if (error) {
        const std::shared_ptr<WChannel> pin = Self();
        Log::Error("websocket send error: {0}", error.message());
        OnError(ErrorCode::ERR_WebsocketSendError);
        return;
    }
    StartSend();
}

void WChannel::StartSend() {
    if (!io || overflowed || io->isSending || io->queueOffset == io->queue.size() ||
        io->ws.next_layer().IsWriting()) {
        return;  // A pending write's end goes on with what is queued.
    }
    if (service_->IsPolling()) {
        // Inside a completion: what the other completions of this poll send leaves with it.
        io->isSending = true;
        service_->StartSendAfterPoll(*this);
        return;
    }
    WriteNext();
}

void WChannel::KickSend() {
    if (io && std::exchange(io->isSending, false) && !overflowed) {
        WriteNext();
    }
}

void WChannel::WriteNext() {
    OutboxStream& out = io->ws.next_layer();
    if (out.IsWriting()) {
        return;
    }
    std::vector<std::uint8_t>& held = out.Held();
    // Framed up to a bound: the rest waits in the queue, where it counts as unsent.
    while (io->queueOffset < io->queue.size() && held.size() < kMostHeld) {
        const std::span<const std::uint8_t> packet = NextPacket(io->queue, io->queueOffset);
        AppendFrame(held, packet, *io);
        io->written += packet.size();
    }
    if (io->queueOffset == io->queue.size()) {
        io->queue.clear();
        io->queueOffset = 0;
    } else if (io->queueOffset > io->queue.size() / 2) {
        io->queue.erase(io->queue.begin(), io->queue.begin() + static_cast<std::ptrdiff_t>(io->queueOffset));
        io->queueOffset = 0;
    }
    out.Flush();
}

void WChannel::StartRecv() {
    if (!io || io->closing) {
        return;
    }
    // The pending read holds the socket, and with it the stream: the channel may go meanwhile.
    io->ws.async_read_some(
        asio::buffer(recvStream->GetBuffer() + received, recvStream->Capacity() - received),
        asio::bind_executor(service_->Ready(), [io = io](const ErrorCodeValue& error, std::size_t count) {
            const bool done = io->ws.is_message_done();
            const int code = !error                              ? 0
                             : error == websocket::error::closed ? ErrorCode::ERR_WebsocketPeerReset
                                                                 : ErrorCode::ERR_WebsocketRecvError;
            if (const auto channel = io->reader.lock()) {
                channel->OnRecv(code, error ? error.message() : std::string(), count, done);
            }
        }));
}

void WChannel::OnRecv(int error, const std::string& message, std::size_t count, bool done) {
    if (!io || overflowed) {
        return;  // Nothing is reported once the channel is gone, or ending with its own error.
    }
    const std::shared_ptr<WChannel> pin = Self();
    io->heard = true;
    if (error == ErrorCode::ERR_WebsocketPeerReset) {
        OnError(error);
        return;
    }
    if (error != 0) {
        Log::Error("websocket recv error: {0}", message);
        OnError(error);
        return;
    }
    received += count;
    // Checked after every fragment: a long message is refused before it fills the stream.
    if (received > kMaxMessageSize) {
        Close(io, websocket::close_reason(websocket::close_code::too_big,
                                          fmt::format("message too big: {0}", received)));
        OnError(ErrorCode::ERR_WebsocketMessageTooBig);
        return;
    }
    if (!done) {
        StartRecv();
        return;
    }
    recvStream->SetLength(received);
    recvStream->Seek(0);
    if (deliveredFrame != service_->Frame()) {
        deliveredFrame = service_->Frame();
        deliveredBytes = 0;
    }
    deliveredBytes += received;
    received = 0;
    try {
        OnRead(*recvStream);
    } catch (const std::exception& failure) {
        Log::Error(failure);
        OnError(ErrorCode::ERR_WebsocketRecvError);
        return;
    }
    if (!io) {
        return;  // The read callback ended the channel.
    }
    if (deliveredBytes >= kFrameBudget) {
        isRecvPaused = true;
        service_->MarkResumeRecv(Id);
        return;
    }
    StartRecv();
}

void WChannel::CheckIdle() {
    if (!io || io->closing || overflowed) {
        return;
    }
    if (std::exchange(io->heard, false)) {
        io->pinged = false;
        return;
    }
    if (!std::exchange(io->pinged, true)) {
        io->ws.async_ping({}, [io = io](const ErrorCodeValue&) {});
        return;
    }
    const std::shared_ptr<WChannel> pin = Self();
    io->closing = true;
    ErrorCodeValue ignored;
    beast::get_lowest_layer(io->ws).socket().close(ignored);
    Log::Error("websocket recv error: the peer has been silent too long");
    OnError(ErrorCode::ERR_WebsocketRecvError);
}

void WChannel::ResumeRecv() {
    if (!io || !isRecvPaused) {
        return;
    }
    isRecvPaused = false;
    StartRecv();
}

void WChannel::OnDispose() {
    AChannel::OnDispose();
    if (io) {
        Close(io, websocket::close_code::normal);
    }
    io.reset();
    service_->MemoryStreamManager.Recycle(std::move(memoryStream));
    // The receive stream may still be under a pending read, which lets it go when it ends.
    recvStream.reset();
}

}  // namespace OrvModel
