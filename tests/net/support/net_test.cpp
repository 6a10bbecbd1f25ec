/*
 * Gives network tests a main loop they run by hand and a plain blocking peer on loopback. A pump
 * runs the work posted to the main thread's synchronization context, then a per-frame callback,
 * then the end condition, until that holds or time is up. RawSocket owns one descriptor and throws
 * when it can't connect, listen or send, whereas its timed reads report a timeout or a closed peer
 * through what they return.
 */
#include "net/support/net_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "core/async/one_thread_synchronization_context.h"

namespace support {
namespace {

// Cuts off fractions of a millisecond: 0.1 gives 100, but 0.0004 gives 0, which makes poll return
// at once.
int Milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

// True also at end of stream or on a socket error, so callers still have to look at what recv
// returns.
bool WaitReadable(int fd, double seconds) {
    pollfd poller{.fd = fd, .events = POLLIN, .revents = 0};
    return ::poll(&poller, 1, Milliseconds(seconds)) == 1;
}

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

bool NetTest::PumpUntil(const std::function<bool()>& done, const std::function<void()>& each,
                        double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds(seconds));
    while (std::chrono::steady_clock::now() < deadline) {
        OrvModel::OneThreadSynchronizationContext::Instance().Update();
        if (each) {
            each();
        }
        // Checked after the frame's work, so it sees what this frame produced.
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void NetTest::PumpFor(double seconds, const std::function<void()>& each) {
    // A condition that never holds makes the pump run its full time.
    PumpUntil([] { return false; }, each, seconds);
}

RawSocket& RawSocket::operator=(RawSocket&& other) noexcept {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
}

RawSocket::~RawSocket() {
    Close();
}

RawSocket RawSocket::Connect(std::uint16_t port) {
    RawSocket socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = Loopback(port);
    if (::connect(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The local RawSocket closes the descriptor as the exception leaves.
        throw std::runtime_error("connect failed");
    }
    return socket;
}

RawSocket RawSocket::Listen() {
    RawSocket socket(::socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 makes bind pick a free port, which Port() reads back.
    const sockaddr_in address = Loopback(0);
    if (::bind(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.fd_, 8) != 0) {
        throw std::runtime_error("listen failed");
    }
    return socket;
}

RawSocket RawSocket::Accept(double seconds) const {
    if (!WaitReadable(fd_, seconds)) {
        throw std::runtime_error("nothing to accept");
    }
    return RawSocket(::accept(fd_, nullptr, nullptr));
}

std::uint16_t RawSocket::Port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void RawSocket::Send(const std::vector<std::uint8_t>& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the test process.
        const ssize_t count = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            throw std::runtime_error("send failed");
        }
        sent += static_cast<std::size_t>(count);
    }
}

std::vector<std::uint8_t> RawSocket::Receive(std::size_t count, double seconds) const {
    std::vector<std::uint8_t> bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds(seconds));
    while (bytes.size() < count) {
        // Worked out anew each round, so a peer that trickles bytes can't stretch the total wait.
        const auto left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !WaitReadable(fd_, left)) {
            break;
        }
        std::uint8_t chunk[4096];
        // Asks for no more than is missing, so later bytes stay queued for the next Receive.
        const ssize_t got = ::recv(fd_, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
        if (got <= 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

bool RawSocket::WaitClosed(double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds(seconds));
    while (true) {
        const auto left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !WaitReadable(fd_, left)) {
            return false;
        }
        std::uint8_t chunk[4096];
        // Pending data is read and dropped; 0 (orderly end) and -1 (such as a reset) both count as
        // closed.
        if (::recv(fd_, chunk, sizeof chunk, 0) <= 0) {
            return true;
        }
    }
}

void RawSocket::Reset() {
    const linger abort{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
}

void RawSocket::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes a second Close, or the destructor after Reset, do nothing instead of closing a
        // reused descriptor number.
        fd_ = -1;
    }
}

std::vector<std::uint8_t> Frame(int sizeLength, std::uint16_t opcode, const std::vector<std::uint8_t>& body) {
    // The size counts the opcode but not itself: Frame(2, 1, {7}) gives 3, 0, 1, 0, 7.
    const std::size_t size = body.size() + 2;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < sizeLength; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    }
    bytes.push_back(static_cast<std::uint8_t>(opcode));
    bytes.push_back(static_cast<std::uint8_t>(opcode >> 8));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

}  // namespace support
