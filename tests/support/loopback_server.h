#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A small HTTP server on 127.0.0.1, on a port of its own, for tests of downloads. It answers one request
/// per connection, from a table of paths that the test may change at any time.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Announces the whole body but closes the connection after this many bytes of it.
        std::size_t cutAfter = std::string::npos;
        /// Further header lines, each ending in "\r\n".
        std::string headers;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:<port>/".
    std::string Url() const;

    /// A path that has no reply gets a 404.
    void Serve(const std::string& path, Reply reply);
    void Forget(const std::string& path);

    /// The paths asked for so far, in order.
    std::vector<std::string> Requests() const;
    void ClearRequests();

private:
    void Accept(const std::stop_token& stop);
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};

}  // namespace support
