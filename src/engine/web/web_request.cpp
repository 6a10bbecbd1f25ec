/*
 * Downloads one address with libcurl on a worker thread while the owner polls. The constructor
 * sets up the `Transfer` on the calling thread and throws if that fails; what goes wrong later
 * ends up in `Error`. The worker publishes the error and the body by setting `done` last, and
 * until then the accessors hand out an empty string. The atomic counters can be read at any time
 * for progress.
 */
#include "engine/web/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kStalledBytesPerSecond = 1;
constexpr int kLongestPollMilliseconds = 1000;

// Returned by reference, so it has to outlive every request.
const std::string kNothing;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("a web request could not be set up");
    }
}

/// Once for the process, as the library wants it.
void StartLibrary() {
    // Initialised once even if several threads arrive together. A failure is remembered and makes
    // each later request throw.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Require(started);
}

std::string PartOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(address, part, &text, 0);
    const Owned<char, curl_free> owned(text);
    return owned ? owned.get() : "";
}

}  // namespace

/// What the two threads share. The error and the body are the worker's until `done` is set.
class WebRequest::Transfer {
public:
    Transfer(const std::string& url, const WebLimits& limits) : mostBytes_(limits.mostBytes) {
        const Owned<CURLU, curl_url_cleanup> address(curl_url());
        Require(easy_ && multi_ && address);
        // Parsed for its scheme and host, which are needed below; the transfer itself is given
        // `url`.
        curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0);

        // The library copies string options, so `url` need not outlive the constructor. It keeps
        // bare pointers to `details_` and `this`, so a transfer must not move.
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // A server may send us neither to a local file nor from a checked connection to an open one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR,
            PartOf(address.get(), CURLUPART_SCHEME) == "https" ? "https" : "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_FAILONERROR, 1L);
        // Keeps the library from using signals for timeouts, which would be unsound with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeout.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
        Set(CURLOPT_ERRORBUFFER, details_.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // A proxy would take these names to mean itself.
        const std::string host = PartOf(address.get(), CURLUPART_HOST);
        // The library returns an IPv6 host with its brackets.
        if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") {
            Set(CURLOPT_PROXY, "");
        }
    }

    void Run(const std::stop_token& stop) {
        // Ends a poll at once when a stop is requested. A wake-up that comes before the poll is
        // not lost: the next poll returns immediately.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        CURLMcode status = curl_multi_add_handle(multi_.get(), easy_.get());
        // `running` starts at 1 so that the first pass is made; after that the library updates it.
        for (int running = 1; status == CURLM_OK && running > 0 && !stop.stop_requested();) {
            status = curl_multi_perform(multi_.get(), &running);
            if (status == CURLM_OK && running > 0) {
                status = curl_multi_poll(multi_.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
            }
        }
        // An error from `Receive` is kept, as it says more than the library's general write error.
        if (error.empty()) {
            error = Outcome();
        }
        // Comes after `Outcome`, because removing the handle discards its message.
        curl_multi_remove_handle(multi_.get(), easy_.get());
        // Last, since from here on the owner may read `error` and `body`.
        done = true;
    }

    std::atomic<bool> done = false;
    std::atomic<std::uint64_t> received = 0;
    std::atomic<curl_off_t> announced = 0;
    std::string error;
    std::string body;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        Require(curl_easy_setopt(easy_.get(), option, value) == CURLE_OK);
    }

    static std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // No exception may pass through the library.
        try {
            transfer.Append({bytes, count});
            return count;
        } catch (const std::exception& failure) {
            transfer.error = failure.what();
            // A count other than the one passed in makes the library abort the transfer.
            return 0;
        }
    }

    void Append(std::string_view bytes) {
        // Checked before appending, so the body never grows past the limit; a response of exactly
        // that length is accepted.
        if (body.size() + bytes.size() > mostBytes_) {
            throw std::length_error(fmt::format("the response is longer than {} bytes", mostBytes_));
        }
        body += bytes;
        // Becomes -1 when the length is unknown, which `Progress` treats like 0.
        curl_off_t length = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        announced = length;
        received = body.size();
    }

    std::string Outcome() const {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
        // No message means that the transfer did not finish: it was stopped, or the multi handle
        // failed.
        if (message == nullptr) {
            return "the transfer was broken off";
        }
        if (message->data.result == CURLE_OK) {
            return "";
        }
        // The buffer stays empty when the library has no details; the general text for the code
        // stands in.
        return details_.front() != '\0' ? details_.data() : curl_easy_strerror(message->data.result);
    }

    std::size_t mostBytes_;
    std::array<char, CURL_ERROR_SIZE> details_{};
    // Declared before `easy_`, so that it is freed after it.
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

WebRequest::WebRequest(const std::string& url, const WebLimits& limits) {
    // Must come before any handle is created.
    StartLibrary();
    transfer_ = std::make_unique<Transfer>(url, limits);
    thread_ =
        std::jthread([transfer = transfer_.get()](const std::stop_token& stop) { transfer->Run(stop); });
}

// Defined here, where `Transfer` is complete. The thread's destructor requests a stop, which wakes
// the poll, and then joins.
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
    return transfer_->done;
}

float WebRequest::Progress() const {
    // A success counts as 1 even if no length was announced; a failure keeps the share it had
    // reached, such as 0.25 for 512 of 2048 bytes.
    if (IsDone() && Error().empty()) {
        return 1;
    }
    const curl_off_t length = transfer_->announced;
    return length > 0 ? std::min(static_cast<float>(BytesReceived()) / static_cast<float>(length), 1.0F) : 0;
}

std::uint64_t WebRequest::BytesReceived() const {
    return transfer_->received;
}

const std::string& WebRequest::Error() const {
    return IsDone() ? transfer_->error : kNothing;
}

const std::string& WebRequest::Body() const {
    // After a failure this may hold the part that had arrived. A reference taken before the end
    // stays empty, so call it again once done.
    return IsDone() ? transfer_->body : kNothing;
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(path).generic_string()) {
        url += c == '/' || std::isalnum(c) != 0 ? std::string(1, static_cast<char>(c))
                                                : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace engine
