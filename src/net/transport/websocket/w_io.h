#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "net/transport/websocket/w_channel.h"

/// What a WebSocket channel shares with the I/O thread, on which its socket is driven. Only the WebSocket
/// sources include it.
namespace OrvModel {

struct WChannel::Io {
    explicit Io(boost::asio::io_context& context) : context(context), ws(context) {}
    Io(boost::asio::io_context& context, boost::asio::ip::tcp::socket socket)
        : context(context), ws(std::move(socket)) {}

    boost::asio::io_context& context;
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws;

    // I/O thread only.
    /// The packets being written, taken from `queue` as a whole; `sendingOffset` is the next one.
    std::vector<std::uint8_t> sending;
    std::size_t sendingOffset = 0;
    /// The message being read, and its bytes so far.
    std::vector<std::uint8_t> reading;
    std::size_t received = 0;
    bool closing = false;

    // Under `mutex`, shared by both threads. Packets are kept back to back, each after its length.
    std::mutex mutex;
    /// Packets sent on the main thread and not yet taken by the writer.
    std::vector<std::uint8_t> queue;
    /// Whether the writer runs; it stops when it finds `queue` empty.
    bool isSending = false;
    /// Messages read and not yet taken by the main thread.
    std::vector<std::uint8_t> inbox;
    /// A delivery is posted to the main thread and has not taken `inbox` yet.
    bool deliveryPosted = false;
    /// The reader waits for the main thread, which has not taken enough of what it read.
    bool paused = false;
    /// What ended the reader, reported after the messages before it.
    int recvError = 0;
    std::string recvErrorMessage;

    /// Bytes of packets handed to the socket, for the main thread's count of what is unsent.
    std::atomic<std::uint64_t> written = 0;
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
