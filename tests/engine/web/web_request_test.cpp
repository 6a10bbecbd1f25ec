#include "engine/web/web_request.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/web/self_signed_server.h"
#include "support/loopback_server.h"
#include "support/paths.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kLongestWait = std::chrono::seconds(20);

/// Polls the request as its owner would, for a bounded time.
void WaitFor(const WebRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(request.IsDone()) << "still waiting after " << kLongestWait.count() << " s";
}

/// A port on loopback that takes connections into its backlog and never answers them.
class SilentPort {
public:
    SilentPort() {
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            listen(socket_, 4) != 0) {
            throw std::runtime_error("no silent port");
        }
        url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~SilentPort() { close(socket_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    const std::string& Url() const { return url_; }

private:
    int socket_ = -1;
    std::string url_;
};

TEST(WebRequestTest, ReceivesTheBodyOffTheMainThread) {
    support::LoopbackServer server;
    server.Serve("/hens", {.body = "three hens"});
    const WebRequest request(server.Url() + "hens");
    // On loopback the answer may well be in before the next line, so only this much is certain.
    EXPECT_TRUE(request.IsDone() || request.Body().empty());
    WaitFor(request);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), "three hens");
    EXPECT_EQ(request.BytesReceived(), 10);
    EXPECT_EQ(request.Progress(), 1);
}

TEST(WebRequestTest, FailuresAreErrorsWithTheirReason) {
    support::LoopbackServer server;
    server.Serve("/teapot", {.status = 418, .body = "short and stout"});
    server.Serve("/local", {.status = 302, .headers = "Location: file:///etc/hostname\r\n"});
    server.Serve("/large", {.body = std::string(100, 'x')});
    struct Case {
        std::string url;
        WebLimits limits;
        const char* complaint;
    };
    const Case cases[] = {
        {server.Url() + "teapot", {}, "418"},
        {server.Url() + "nowhere", {}, "404"},
        // A server may not send us to a file of the device.
        {server.Url() + "local", {}, R"(Protocol "file" not supported)"},
        {server.Url() + "large", {.mostBytes = 10}, "longer than 10 bytes"},
        {"gopher://127.0.0.1/", {}, R"(Protocol "gopher" not supported)"},
    };
    for (const Case& failing : cases) {
        const WebRequest request(failing.url, failing.limits);
        WaitFor(request);
        EXPECT_THAT(request.Error(), HasSubstr(failing.complaint)) << failing.url;
        EXPECT_THAT(request.Body(), testing::Not(HasSubstr("x"))) << failing.url;
    }
}

TEST(WebRequestTest, CertificateThatNobodyVouchesForIsRefused) {
    const support::SelfSignedServer server;
    const WebRequest request(server.Url(), {.connectTimeout = std::chrono::seconds(10)});
    WaitFor(request);
    EXPECT_THAT(request.Error(), HasSubstr("certificate"));
    EXPECT_THAT(request.Body(), IsEmpty());
}

TEST(WebRequestTest, ServerThatSaysNothingTimesOut) {
    const SilentPort silent;
    const WebRequest request(silent.Url(), {.stallTimeout = std::chrono::seconds(1)});
    WaitFor(request);
    EXPECT_THAT(request.Error(), HasSubstr("too slow"));
}

TEST(WebRequestTest, DestroyingARequestInFlightBreaksItOff) {
    const SilentPort silent;
    std::optional<WebRequest> request(std::in_place, silent.Url());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->IsDone());
    request.reset();
}

TEST(WebRequestTest, ReadsAFileOfTheDevice) {
    const support::TempDir folder;
    folder.Write("with space/Version.txt", "{}");
    const WebRequest request(FileUrl((folder.Path() / "with space/Version.txt").string()));
    WaitFor(request);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), "{}");
}

}  // namespace
}  // namespace engine
