#pragma once

#include <string>
#include <thread>

namespace support {

/// A TLS server on 127.0.0.1 whose certificate nobody vouches for, made afresh for each test. It completes
/// handshakes only with clients that do not check certificates.
class SelfSignedServer {
public:
    SelfSignedServer();
    ~SelfSignedServer();
    SelfSignedServer(const SelfSignedServer&) = delete;
    SelfSignedServer& operator=(const SelfSignedServer&) = delete;

    /// "https://127.0.0.1:<port>/".
    std::string Url() const;

private:
    void Accept(const std::stop_token& stop) const;

    void* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace support
