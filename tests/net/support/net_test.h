#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/core_test.h"

namespace support {

/// A framework without the game, whose frames are run by hand while sockets talk over loopback.
class NetTest : public CoreTest {
protected:
    /// Runs the main thread's posted work and `each` until `done` holds; false after `seconds`.
    bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& each = {},
                   double seconds = 5);
    /// Runs frames for a while, for what must not happen.
    void PumpFor(double seconds, const std::function<void()>& each = {});
};

/// A plain blocking socket of our own on loopback, to play the other end without this layer.
class RawSocket {
public:
    RawSocket() = default;
    explicit RawSocket(int descriptor) : fd_(descriptor) {}
    RawSocket(RawSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    RawSocket& operator=(RawSocket&& other) noexcept;
    ~RawSocket();

    static RawSocket Connect(std::uint16_t port);
    /// A listener on 127.0.0.1 and a port of the system's choice.
    static RawSocket Listen();
    RawSocket Accept(double seconds = 5) const;
    std::uint16_t Port() const;

    void Send(const std::vector<std::uint8_t>& bytes) const;
    /// Exactly `count` bytes; fewer when the peer closes or `seconds` pass.
    std::vector<std::uint8_t> Receive(std::size_t count, double seconds = 5) const;
    /// Whether the peer closed the connection within `seconds`.
    bool WaitClosed(double seconds = 5) const;
    /// Closes with a reset instead of an orderly end.
    void Reset();
    void Close();
    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

/// A packet as the TCP transport frames it: size, opcode and body, little-endian.
std::vector<std::uint8_t> Frame(int sizeLength, std::uint16_t opcode, const std::vector<std::uint8_t>& body);

}  // namespace support
