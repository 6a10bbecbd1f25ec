#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "net/transport/websocket/w_channel.h"

/// What a WebSocket channel shares with its pending operations, which all run on the I/O thread. Only the
/// WebSocket sources include it.
namespace OrvModel {

struct WChannel::Io {
    explicit Io(boost::asio::io_context& context) : context(context), ws(context) {}
    Io(boost::asio::io_context& context, boost::asio::ip::tcp::socket socket)
        : context(context), ws(std::move(socket)) {}

    boost::asio::io_context& context;
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws;
    /// The message being written. I/O thread only, like `closing`.
    std::vector<std::uint8_t> sending;
    bool closing = false;
};

/// "scheme://host[:port][/path]".
struct WebSocketUrl {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
};

/// Throws `FormatError` for anything else.
WebSocketUrl ParseWebSocketUrl(const std::string& url);

}  // namespace OrvModel
