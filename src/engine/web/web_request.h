#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace engine {

struct WebLimits {
    std::chrono::seconds connectTimeout{30};
    /// The request fails when next to nothing has arrived for this long.
    std::chrono::seconds stallTimeout{60};
    /// The response is held in memory.
    std::size_t mostBytes = 256 << 20;
};

/// One GET of an http, https or file address, on a thread of its own. Certificates are checked, and a status
/// of 400 or above is an error. Its owner polls it; destroying it breaks the transfer off and joins the
/// thread.
class WebRequest {
public:
    explicit WebRequest(const std::string& url, const WebLimits& limits = {});
    ~WebRequest();

    bool IsDone() const;
    /// From 0 to 1; it stays 0 to the end when the server announces no length.
    float Progress() const;
    std::uint64_t BytesReceived() const;

    /// Both are empty until it is done. After that, an empty error means success.
    const std::string& Error() const;
    const std::string& Body() const;

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer_;
    /// Last, so that it is joined before the transfer goes.
    std::jthread thread_;
};

/// The address of a file on the device.
std::string FileUrl(const std::string& path);

}  // namespace engine
