#include "net/transport/websocket/w_channel.h"

#include <array>
#include <charconv>
#include <cstring>

#include <fmt/core.h>
#include <openssl/rand.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>

#include "core/errors.h"
#include "core/log/log.h"
#include "net/config/error_code.h"
#include "net/framing/memory_stream.h"
#include "net/framing/packet.h"
#include "net/messages/message_packer.h"
#include "net/messages/protobuf_helper.h"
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

/// Takes the next unpredictable mask key of `io`.
void NextMaskKey(WChannel::Io& io, std::array<std::uint8_t, 4>& key) {
    if (io.maskKeysUsed + key.size() > io.maskKeys.size()) {
        if (RAND_bytes(io.maskKeys.data(), static_cast<int>(io.maskKeys.size())) != 1) {
            throw std::runtime_error("the system's random source gives no mask keys");
        }
        io.maskKeysUsed = 0;
    }
    std::memcpy(key.data(), io.maskKeys.data() + io.maskKeysUsed, key.size());
    io.maskKeysUsed += key.size();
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
        NextMaskKey(io, key);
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

void Configure(const std::shared_ptr<WChannel::Io>& io, beast::role_type role) {
    websocket::stream<OutboxStream>& ws = io->ws;
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(role);
    timeout.handshake_timeout = kCloseTimeout;
    ws.set_option(timeout);
    // The size is checked by the channel after every fragment, with its own error; a frame that would pass
    // the room for it is refused at its header.
    ws.read_message_max(kRecvCapacity);
    ws.binary(true);
    WatchControlFrames(io);
}

/// Closes once, with the given reason, after what was sent before, and then drops the connection.
void Close(const std::shared_ptr<WChannel::Io>& io, websocket::close_reason reason) {
    if (io->closing) {
        return;
    }
    if (io->opened) {
        FrameQueued(*io);
    }
    io->closing = true;
    if (!io->ws.is_open()) {
        // Still connecting, or the peer has gone: there is no one to say goodbye to, but what is held still
        // leaves first, for a while.
        auto timer = std::make_shared<asio::steady_timer>(beast::get_lowest_layer(io->ws).get_executor());
        const auto drop = [io, timer] {
            timer->cancel();
            ErrorCodeValue ignored;
            beast::get_lowest_layer(io->ws).socket().shutdown(asio::socket_base::shutdown_send, ignored);
            beast::get_lowest_layer(io->ws).socket().close(ignored);
        };
        timer->expires_after(kCloseTimeout);
        timer->async_wait([drop](const ErrorCodeValue& error) {
            if (!error) {
                drop();
            }
        });
        io->ws.next_layer().AfterWritten(drop);
        return;
    }
    io->ws.async_close(reason, [io](const ErrorCodeValue&) {
        ErrorCodeValue ignored;
        beast::get_lowest_layer(io->ws).socket().close(ignored);
    });
}

}  // namespace

void FrameQueued(WChannel::Io& io) {
    std::vector<std::uint8_t>& held = io.ws.next_layer().Held();
    while (io.queueOffset < io.queue.size()) {
        const std::span<const std::uint8_t> packet = NextPacket(io.queue, io.queueOffset);
        AppendFrame(held, packet, io);
        io.written += packet.size();
    }
    io.queue.clear();
    io.queueOffset = 0;
    io.ws.next_layer().Flush();
}

void WatchControlFrames(const std::shared_ptr<WChannel::Io>& io) {
    io->ws.control_callback([raw = io.get()](websocket::frame_type kind, beast::string_view payload) {
        raw->heard = true;
        raw->ws.next_layer().ControlFrameCame(payload.size());
        if (kind == websocket::frame_type::close && !raw->closing) {
            // The library's close frame follows at once: the answers to what came before go first.
            FrameQueued(*raw);
            raw->closing = true;
        }
    });
}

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
      memoryStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      isConnected(true) {
    io->opened = true;
}

WChannel::WChannel(WService& service)
    : AChannel(service, ChannelType::Connect),
      service_(&service),
      io(Io::Make(service.Context(), service.Ready())),
      memoryStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)) {
    Configure(io, beast::role_type::client);
    io->masks = true;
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

void WChannel::Send(MemoryStream& stream) {
    if (!io) {
        throw InvalidOperationError("WChannel已经被Dispose, 不能发送消息");
    }
    const std::span<const std::uint8_t> bytes = stream.Bytes();
    if (bytes.size() > kMaxMessageSize) {
        // No receiver takes it: refused here, as a TCP packet over its size limit is.
        throw InvalidOperationError(fmt::format("send packet too large: {0}", bytes.size()));
    }
    if (overflowed || io->closing) {
        return;  // Ending, or closed: nothing goes after the close frame.
    }
    if (Unsent() + bytes.size() > service_->MaxUnsentBytes) {
        Overflow(Unsent() + bytes.size());
        return;
    }
    queued += bytes.size();
    AppendPacket(io->queue, bytes);
    if (isConnected) {
        StartSend();
    }
}

void WChannel::SendMessage(std::uint16_t opcode, const IProtoMessage& message, IMessagePacker& packer) {
    if (!io) {
        throw InvalidOperationError("WChannel已经被Dispose, 不能发送消息");
    }
    // A packet that the general way would refuse or fail to build goes that way, which says why.
    const std::size_t size =
        packer.WritesOwnEncoding() ? Packet::MessageIndex + message.CalculateSize() : kMaxMessageSize + 1;
    if (size > kMaxMessageSize || size > kMostStreamCapacity) {
        AChannel::SendMessage(opcode, message, packer);
        return;
    }
    if (overflowed || io->closing) {
        return;  // Ending, or closed: nothing goes after the close frame.
    }
    if (Unsent() + size > service_->MaxUnsentBytes) {
        Overflow(Unsent() + size);
        return;
    }
    std::vector<std::uint8_t>& queue = io->queue;
    const std::size_t start = queue.size();
    const auto length = static_cast<std::uint32_t>(size);
    queue.resize(start + sizeof length + size);
    std::uint8_t* packet = queue.data() + start + sizeof length;
    std::memcpy(queue.data() + start, &length, sizeof length);
    packet[Packet::OpcodeIndex] = static_cast<std::uint8_t>(opcode);
    packet[Packet::OpcodeIndex + 1] = static_cast<std::uint8_t>(opcode >> 8);
    if (message.WriteToArray(packet + Packet::MessageIndex) != packet + size) {
        queue.resize(start);
        throw OutOfSpaceError("A message wrote a different number of bytes than it had measured.");
    }
    queued += size;
    if (isConnected) {
        StartSend();
    }
}

std::size_t WChannel::Unsent() const {
    return static_cast<std::size_t>(queued - io->written) + io->ws.next_layer().Pending();
}

void WChannel::Overflow(std::size_t unsent) {
    // The peer does not read. The socket goes at once, and the error is reported at the next poll, outside
    // the sender's call.
    overflowed = true;
    io->closing = true;
    ErrorCodeValue ignored;
    beast::get_lowest_layer(io->ws).socket().close(ignored);
    asio::post(service_->Context(), [self = weak_from_this(), unsent] {
        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock()); channel && channel->io) {
            Log::Error("websocket send buffer full: {0} bytes unsent", unsent);
            channel->OnError(ErrorCode::ERR_SendBufferFull);
        }
    });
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
            if (io->closing) {
                return;  // Disposed meanwhile.
            }
            if (error) {
                report(1, error.message());
                return;
            }
            beast::get_lowest_layer(io->ws).async_connect(
                found, [io, report, parts](const ErrorCodeValue& connected, const asio::ip::tcp::endpoint&) {
                    if (io->closing) {
                        ErrorCodeValue ignored;
                        beast::get_lowest_layer(io->ws).socket().close(ignored);
                        return;
                    }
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
    io->opened = true;
    Start();
}

void WChannel::ListenForWrites() {
    OutboxStream& out = io->ws.next_layer();
    out.onWritten = [self = weak_from_this()](const ErrorCodeValue& error) {
        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
            channel->OnWritten(error);
        }
    };
    out.mayHold = [self = weak_from_this()](std::size_t size) {
        const auto channel = std::static_pointer_cast<WChannel>(self.lock());
        if (!channel || !channel->io || channel->overflowed) {
            return true;  // Closing: its close frame still goes.
        }
        const std::size_t unsent = channel->Unsent() + size;
        if (unsent <= channel->service_->MaxUnsentBytes) {
            return true;
        }
        channel->Overflow(unsent);
        return false;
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
    if (out.IsWriting() || io->closing) {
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
    if (received == recvStream->Capacity() && received < kRecvCapacity) {
        // A long message: the stream grows as it comes, up to the room for the longest and one byte more.
        recvStream->Reserve(std::min(received * 2, kRecvCapacity));
    }
    // The pending read holds the socket, and with it the stream: the channel may go meanwhile.
    io->ws.async_read_some(
        asio::buffer(recvStream->GetBuffer() + received, recvStream->Capacity() - received),
        asio::bind_executor(service_->Ready(), [io = io](const ErrorCodeValue& error, std::size_t count) {
            const bool done = io->ws.is_message_done();
            int code = ErrorCode::ERR_WebsocketRecvError;
            if (!error) {
                code = 0;
            } else if (error == websocket::error::closed) {
                code = ErrorCode::ERR_WebsocketPeerReset;
            } else if (error == websocket::error::message_too_big) {
                // Refused at the frame's header, which the library has answered with 1009.
                code = ErrorCode::ERR_WebsocketMessageTooBig;
            }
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
        Log::Error("websocket recv error: {0}",
                   io->ws.next_layer().WithoutPayload() ? "frames without end that carry nothing" : message);
        OnError(error);
        return;
    }
    if (count > 0) {
        io->ws.next_layer().PayloadCame();
    }
    if (io->ws.got_text()) {
        // The protocol is binary.
        Close(io,
              websocket::close_reason(websocket::close_code::unknown_data, "text messages are not taken"));
        Log::Error("websocket recv error: a text message");
        OnError(ErrorCode::ERR_WebsocketRecvError);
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
