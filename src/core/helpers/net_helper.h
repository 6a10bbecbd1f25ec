#pragma once

#include <string>
#include <vector>

namespace OrvModel::NetHelper {

/// The addresses that this host's own name resolves to, in the resolver's order. Throws when it has none.
std::vector<std::string> GetAddressIPs();

}  // namespace OrvModel::NetHelper
