/*
 * A small HTTP server on the loopback address that gives the replies a test has set and records
 * the paths asked for. Its own thread takes one connection at a time, reads the path, sends the
 * reply and closes. Tests change the replies and read the requests from outside that thread, so
 * both are used only under `mutex_`.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace support {
namespace {

// How long the thread waits before it looks at the stop token again, and so what an idle server
// may add to its destruction.
constexpr int kPollMilliseconds = 50;
constexpr int kReadMilliseconds = 5000;
constexpr std::size_t kLongestRequest = 64 << 10;

void Require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(std::string("the loopback server could not ") + what);
    }
}

void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // A call may take only part of the bytes, hence the loop. `MSG_NOSIGNAL` turns a client
        // that has gone into an error return; without it, SIGPIPE could end the test process.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

/// The path of the request line, or "" when none came in time.
std::string ReadPath(int connection) {
    std::string request;
    // Reads up to the blank line after the headers.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequest) {
        pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, kReadMilliseconds) <= 0) {
            return "";
        }
        char chunk[4096];
        const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
        if (count <= 0) {
            return "";
        }
        request.append(chunk, static_cast<std::size_t>(count));
    }
    // For `GET /a.png HTTP/1.1` the spaces are at 3 and 10, which gives `/a.png`.
    const std::size_t start = request.find(' ');
    const std::size_t end = request.find(' ', start + 1);
    return start == std::string::npos || end == std::string::npos
               ? ""
               : request.substr(start + 1, end - start - 1);
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    Require(listener_ >= 0, "make a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which `getsockname` then reads back for `Url`.
    address.sin_port = 0;
    Require(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    socklen_t length = sizeof address;
    Require(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0, "find its port");
    port_ = ntohs(address.sin_port);
    // Listens before the thread starts, so a client can connect as soon as the constructor
    // returns.
    Require(listen(listener_, SOMAXCONN) == 0, "listen");
    thread_ = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

LoopbackServer::~LoopbackServer() {
    thread_.request_stop();
    // Joined before the listener is closed, so the thread never polls a closed descriptor.
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", port_);
}

// The path must match the request line exactly, with its leading slash and any query. Serving it
// again replaces the reply.
void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[path] = std::move(reply);
}

void LoopbackServer::Forget(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    replies_.erase(path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::ClearRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

void LoopbackServer::Accept(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) {
            Answer(connection);
            close(connection);
        }
    }
}

void LoopbackServer::Answer(int connection) {
    const std::string path = ReadPath(connection);
    if (path.empty()) {
        // A client that broke off before it asked for anything, as a disposed download may.
        return;
    }
    Reply reply{.status = 404, .body = "not here"};
    {
        // The reply is copied under the lock and sent after it, so a slow client does not hold up
        // the test's own calls.
        const std::scoped_lock lock(mutex_);
        requests_.push_back(path);
        if (const auto found = replies_.find(path); found != replies_.end()) {
            reply = found->second;
        }
    }
    // The extra headers stand right before the blank line, so each must end with its own line
    // break.
    SendAll(connection, fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n",
                                    reply.status, reply.body.size(), reply.headers));
    // `Content-Length` gives the whole size even when `cutAfter` is smaller: 100 promised and 40
    // sent looks to the client like a broken connection.
    SendAll(connection, std::string_view(reply.body).substr(0, reply.cutAfter));
}

}  // namespace support
