#pragma once

#include <string>

#include "net/transport/ip_end_point.h"

namespace OrvModel::NetworkHelper {

/// `host` is a numeric IPv4 address; names are not resolved. Throws `FormatError` for anything else.
IPEndPoint ToIPEndPoint(const std::string& host, int port);
/// "address:port", split at the last colon; the port is decimal. Throws `FormatError` for anything else.
IPEndPoint ToIPEndPoint(const std::string& address);

}  // namespace OrvModel::NetworkHelper
