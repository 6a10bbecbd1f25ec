#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include "net/transport/websocket/w_channel.h"

/// The socket side of a WebSocket channel. Only the WebSocket sources include it.
namespace OrvModel {

/// The socket under a WebSocket. While it is corked, what the WebSocket writes is held and leaves with its
/// next write that is not, so that a run of queued messages goes out in one send and reaches the peer in
/// one read.
class CorkedStream {
public:
    /// On the context's own executor type: a type-erased one costs a copy at every step of every operation.
    using next_layer_type =
        boost::beast::basic_stream<boost::asio::ip::tcp, boost::asio::io_context::executor_type,
                                   boost::beast::unlimited_rate_policy>;
    using executor_type = next_layer_type::executor_type;

    template <class Argument>
    explicit CorkedStream(Argument&& argument) : next_(std::forward<Argument>(argument)) {}
    ~CorkedStream() { *alive_ = false; }
    CorkedStream(const CorkedStream&) = delete;
    CorkedStream& operator=(const CorkedStream&) = delete;

    executor_type get_executor() { return next_.get_executor(); }
    next_layer_type& next_layer() { return next_; }
    const next_layer_type& next_layer() const { return next_; }

    /// Set before a write that is to be held; it stays until cleared.
    bool corked = false;
    std::size_t HeldBytes() const { return held_.size(); }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return next_.async_read_some(buffers, std::forward<Token>(token));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](auto handler, const Buffers& pieces) { Write(pieces, std::move(handler)); }, token,
            buffers);
    }

private:
    template <class Buffers, class Handler>
    void Write(const Buffers& buffers, Handler handler) {
        const std::size_t size = boost::asio::buffer_size(buffers);
        if (!corked && held_.empty()) {
            next_.async_write_some(buffers, std::move(handler));
            return;
        }
        const std::size_t start = held_.size();
        held_.resize(start + size);
        boost::asio::buffer_copy(boost::asio::buffer(held_.data() + start, size), buffers);
        auto executor = boost::asio::get_associated_executor(handler, get_executor());
        if (corked && inlineDepth_ < kMostInline) {
            // Nothing waits on the socket: the write is done. Completed here, a run of messages costs no pass
            // of the context each; the depth is bounded, and the next completion past it is posted.
            // The completion may end the connection, and this stream with it.
            const std::shared_ptr<bool> alive = alive_;
            ++inlineDepth_;
            std::move(handler)(boost::system::error_code(), size);
            if (*alive) {
                --inlineDepth_;
            }
            return;
        }
        if (corked) {
            boost::asio::post(get_executor(), boost::asio::bind_executor(
                                                  executor, [handler = std::move(handler), size]() mutable {
                                                      std::move(handler)(boost::system::error_code(), size);
                                                  }));
            return;
        }
        boost::asio::async_write(
            next_, boost::asio::buffer(held_),
            boost::asio::bind_executor(
                executor, [this, handler = std::move(handler), size](const boost::system::error_code& error,
                                                                     std::size_t) mutable {
                    held_.clear();
                    std::move(handler)(error, error ? 0 : size);
                }));
    }

    static constexpr int kMostInline = 16;

    next_layer_type next_;
    std::vector<std::uint8_t> held_;
    int inlineDepth_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// How the WebSocket ends its connection on this stream: as on the socket below it.
inline void teardown(boost::beast::role_type role, CorkedStream& stream, boost::system::error_code& error) {
    using boost::beast::websocket::teardown;
    teardown(role, stream.next_layer(), error);
}

template <class Handler>
void async_teardown(boost::beast::role_type role, CorkedStream& stream, Handler&& handler) {
    using boost::beast::websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

/// What a channel's pending socket operations keep alive after the channel has gone. Main thread only.
struct WChannel::Io {
    explicit Io(boost::asio::io_context& context) : ws(context) {}

    boost::beast::websocket::stream<CorkedStream> ws;
    /// Packets sent and not yet taken by the writer, back to back, each after its length.
    std::vector<std::uint8_t> queue;
    /// The packets being written, taken from `queue` as a whole; `sendingOffset` is the next one.
    std::vector<std::uint8_t> sending;
    std::size_t sendingOffset = 0;
    /// Whether the writer runs; it stops when it finds `queue` empty.
    bool isSending = false;
    /// Bytes of packets handed to the socket, or held for it by `CorkedStream`: some 64 KiB at most.
    std::uint64_t written = 0;
    bool closing = false;
    /// Something came from the peer since the last idle check.
    bool heard = true;
    /// The last idle check found the peer silent and pinged it.
    bool pinged = false;
};

/// "scheme://host[:port][/path]".
struct WebSocketUrl {
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    std::string path;
};

/// Throws `FormatError` for anything else, and for a port above 65535.
WebSocketUrl ParseWebSocketUrl(const std::string& url);

}  // namespace OrvModel
