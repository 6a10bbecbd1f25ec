#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "net/framing/circular_buffer.h"
#include "net/transport/ip_end_point.h"
#include "net/transport/tcp/t_channel.h"

/// What a TCP channel shares with its pending waits. Only the TCP sources include it.
namespace OrvModel {

struct TChannel::Io {
    explicit Io(boost::asio::io_context& context) : socket(context) {}

    boost::asio::ip::tcp::socket socket;
    CircularBuffer recvBuffer;
    CircularBuffer sendBuffer;
};

inline boost::asio::ip::tcp::endpoint ToAsio(const IPEndPoint& endPoint) {
    return {boost::asio::ip::address_v4(endPoint.Address), endPoint.Port};
}

inline IPEndPoint FromAsio(const boost::asio::ip::tcp::endpoint& endPoint) {
    return {endPoint.address().to_v4().to_bytes(), endPoint.port()};
}

}  // namespace OrvModel
