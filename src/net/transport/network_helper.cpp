/*
 * Converts between text and IPv4 end points. The one-string form splits off and parses the port,
 * then leaves the address and range checks to the two-argument form.
 */
#include "net/transport/network_helper.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

#include <fmt/core.h>

#include "core/errors.h"

namespace OrvModel {

std::string IPEndPoint::ToString() const {
    return fmt::format("{}.{}.{}.{}:{}", Address[0], Address[1], Address[2], Address[3], Port);
}

namespace NetworkHelper {

IPEndPoint ToIPEndPoint(const std::string& host, int port) {
    constexpr int kLastPort = 65535;
    in_addr address{};
    // `inet_pton` returns 1 only for a complete dotted address; "localhost" gives 0 and ends in
    // the exception.
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) {
        throw FormatError(fmt::format("An invalid IP address was specified: {}", host));
    }
    if (port < 0 || port > kLastPort) {
        throw FormatError(fmt::format("The port is out of range: {}", port));
    }
    IPEndPoint endPoint;
    std::memcpy(endPoint.Address.data(), &address, endPoint.Address.size());  // Network order: as written.
    endPoint.Port = static_cast<std::uint16_t>(port);
    return endPoint;
}

IPEndPoint ToIPEndPoint(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) {
        throw FormatError(fmt::format("The address has no port: {}", address));
    }
    const std::string host = address.substr(0, colon);
    const std::string portText = address.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // `from_chars` stops at the first character that is no digit, so "80x" parses as 80 and is
    // caught by the `end` check. A number too large for an int sets `error`. "-1" passes here and
    // is refused by the range check.
    if (portText.empty() || error != std::errc() || end != portText.data() + portText.size()) {
        throw FormatError(fmt::format("Input string was not in a correct format: {}", portText));
    }
    return ToIPEndPoint(host, port);
}

}  // namespace NetworkHelper
}  // namespace OrvModel
