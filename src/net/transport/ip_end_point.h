#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace OrvModel {

/// An IPv4 address and a port, as a value that needs no socket library.
struct IPEndPoint {
    std::array<std::uint8_t, 4> Address{};
    std::uint16_t Port = 0;

    /// "127.0.0.1:8080".
    std::string ToString() const;

    bool operator==(const IPEndPoint&) const = default;
};

}  // namespace OrvModel
