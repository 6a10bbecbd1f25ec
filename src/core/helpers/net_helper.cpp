#include "core/helpers/net_helper.h"

#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/host_name.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace OrvModel {

std::vector<std::string> NetHelper::GetAddressIPs() {
    namespace ip = boost::asio::ip;
    boost::asio::io_context context;
    ip::tcp::resolver resolver(context);
    std::vector<std::string> addresses;
    for (const auto& entry : resolver.resolve(ip::host_name(), "")) {
        addresses.push_back(entry.endpoint().address().to_string());
    }
    return addresses;
}

}  // namespace OrvModel
