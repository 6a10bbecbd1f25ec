#include "net/transport/websocket/w_channel.h"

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

void Configure(websocket::stream<beast::tcp_stream>& ws, beast::role_type role) {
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
    parts.port = colon == std::string::npos ? (secure ? "443" : "80") : authority.substr(colon + 1);
    if (parts.host.empty() || parts.port.empty() ||
        parts.port.find_first_not_of("0123456789") != std::string::npos) {
        throw FormatError(fmt::format("Invalid URI: {}", url));
    }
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
      io(std::make_shared<Io>(service.Thread().Context())),
      memoryStream(service.MemoryStreamManager.GetStream("message", kSendCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kRecvCapacity)) {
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

void WChannel::Send(MemoryStream& stream) {
    if (!io) {
        throw InvalidOperationError("WChannel已经被Dispose, 不能发送消息");
    }
    const std::span<const std::uint8_t> bytes = stream.Bytes();
    queue.emplace_back(bytes.begin(), bytes.end());
    if (isConnected) {
        StartSend();
    }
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
            parts.host, parts.port,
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
                        io->ws.async_handshake(parts.host + ":" + parts.port, parts.path,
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
    if (!io || isSending || queue.empty()) {
        return;
    }
    isSending = true;
    IoThread* thread = &service_->Thread();
    asio::post(
        io->context, [io = io, thread, self = weak_from_this(), bytes = std::move(queue.front())]() mutable {
            io->sending = std::move(bytes);
            io->ws.async_write(
                asio::buffer(io->sending), [io, thread, self](const ErrorCodeValue& error, std::size_t) {
                    thread->PostToMain([self, code = error.value(), message = error.message()] {
                        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
                            channel->OnSendComplete(code, message);
                        }
                    });
                });
        });
    queue.pop_front();
}

void WChannel::OnSendComplete(int error, const std::string& message) {
    if (!io) {
        return;
    }
    if (error != 0) {
        Log::Error("websocket send error: {0}", message);
        OnError(ErrorCode::ERR_WebsocketSendError);
        return;
    }
    isSending = false;
    StartSend();
}

void WChannel::StartRecv() {
    if (!io) {
        return;
    }
    IoThread* thread = &service_->Thread();
    asio::post(
        io->context, [io = io, thread, self = weak_from_this(), stream = recvStream, offset = received] {
            // The pending read holds the stream: the channel may go meanwhile.
            io->ws.async_read_some(
                asio::buffer(stream->GetBuffer() + offset, stream->Capacity() - offset),
                [io, thread, self, stream](const ErrorCodeValue& error, std::size_t count) {
                    const bool done = io->ws.is_message_done();
                    const int code = !error                              ? 0
                                     : error == websocket::error::closed ? ErrorCode::ERR_WebsocketPeerReset
                                                                         : ErrorCode::ERR_WebsocketRecvError;
                    thread->PostToMain([self, code, message = error.message(), count, done] {
                        if (const auto channel = std::static_pointer_cast<WChannel>(self.lock())) {
                            channel->OnRecvComplete(code, message, count, done);
                        }
                    });
                });
        });
}

void WChannel::OnRecvComplete(int error, const std::string& message, std::size_t count, bool done) {
    if (!io) {
        return;  // Nothing is reported once the channel is gone.
    }
    const std::shared_ptr<WChannel> pin = Self();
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
        asio::post(io->context, [io = io, size = received] {
            Close(io, websocket::close_reason(websocket::close_code::too_big,
                                              fmt::format("message too big: {0}", size)));
        });
        OnError(ErrorCode::ERR_WebsocketMessageTooBig);
        return;
    }
    if (!done) {
        StartRecv();
        return;
    }
    recvStream->SetLength(received);
    recvStream->Seek(0);
    received = 0;
    try {
        OnRead(*recvStream);
    } catch (const std::exception& failure) {
        Log::Error(failure);
        OnError(ErrorCode::ERR_WebsocketRecvError);
        return;
    }
    StartRecv();
}

void WChannel::OnDispose() {
    AChannel::OnDispose();
    if (io) {
        asio::post(io->context, [io = io] { Close(io, websocket::close_code::normal); });
    }
    io.reset();
    service_->MemoryStreamManager.Recycle(std::move(memoryStream));
    // The receive stream may still be under a pending read, which lets it go when it ends.
    recvStream.reset();
    queue.clear();
}

}  // namespace OrvModel
