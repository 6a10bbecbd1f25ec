#include "net/transport/websocket/w_service.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/core.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include "core/errors.h"
#include "core/log/log.h"
#include "net/transport/network_helper.h"
#include "net/transport/websocket/w_channel.h"
#include "net/transport/websocket/w_io.h"

namespace OrvModel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using ErrorCodeValue = boost::system::error_code;

constexpr int kBacklog = 1000;
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);
constexpr auto kHandshakeTimeout = std::chrono::seconds(5);
/// The most that an upgrade request may bring: its headers.
constexpr std::size_t kMostRequestBytes = 8 * 1024;
/// An accepted peer silent this long is pinged, and one silent for twice as long is dropped. One timer of
/// the service checks them all: a timer per connection would be set anew by every read.
constexpr auto kIdleCheck = std::chrono::seconds(150);
/// How long a disposed service lets its channels' closes run.
constexpr auto kCloseWait = std::chrono::milliseconds(100);

/// Unset for a host that stands for every address.
std::optional<asio::ip::address_v4> ListenAddress(const std::string& host) {
    if (host == "+" || host == "*") {
        return std::nullopt;
    }
    if (host == "localhost") {
        return asio::ip::address_v4::loopback();
    }
    return asio::ip::address_v4(NetworkHelper::ToIPEndPoint(host, 0).Address);
}

}  // namespace

/// The listening socket of one address and port.
struct WService::Listener {
    Listener(asio::io_context& context, const ReadyExecutor& ready)
        : context(context), ready(ready), acceptor(context), retry(context) {}

    /// A prefix served here: a request is taken when the address it came to and its path match one.
    struct Route {
        /// Unset for a prefix that serves every address.
        std::optional<asio::ip::address_v4> address;
        std::string path;
    };

    bool Serves(const asio::ip::address& local, const std::string& target) const {
        return std::any_of(routes.begin(), routes.end(), [&](const Route& route) {
            return (!route.address || local == asio::ip::address(*route.address)) &&
                   target.rfind(route.path, 0) == 0;
        });
    }

    asio::io_context& context;
    ReadyExecutor ready;
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer retry;
    std::vector<Route> routes;
    /// What it was bound to: unspecified when one of its prefixes serves every address.
    asio::ip::address_v4 address;
    std::uint16_t port = 0;
    /// The first prefix it serves, for the operator.
    std::string prefix;
    /// Null once the service is gone.
    WService* owner = nullptr;
    /// The last accept error, said once however often it comes again, and how often it came since.
    std::string acceptError;
    std::size_t acceptErrorRepeats = 0;

    /// Says how often the last error came again, once something else happens.
    void SayRepeats() {
        if (acceptErrorRepeats > 0) {
            Log::Error("websocket accept error {0}: {1} more times", acceptError, acceptErrorRepeats);
        }
        acceptErrorRepeats = 0;
    }
};

namespace {

/// Reads the upgrade request, checks its address and path against the prefixes, and completes the
/// handshake.
void Handshake(const std::shared_ptr<WService::Listener>& listener, const std::shared_ptr<WChannel::Io>& io);
void AcceptNext(const std::shared_ptr<WService::Listener>& listener);

}  // namespace

struct WService::Poller {
    asio::io_context context{1};
    /// After the context, so that what waits here, and the sockets it holds, go first.
    ReadyQueue ready;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    /// A listener's check for peers that have gone silent.
    asio::steady_timer idle{context};
};

WService::WService() : poller(std::make_unique<Poller>()) {}

WService::WService(const std::vector<std::string>& prefixes,
                   std::function<void(const std::shared_ptr<AChannel>&)> acceptCallback)
    : WService() {
    AcceptCallback += std::move(acceptCallback);
    StartAccept(prefixes);
}

WService::~WService() {
    for (const auto& listener : listeners) {
        listener->owner = nullptr;
    }
}

asio::io_context& WService::Context() {
    return poller->context;
}

ReadyExecutor WService::Ready() {
    return ReadyExecutor(poller->ready, poller->context);
}

std::shared_ptr<AChannel> WService::GetChannel(std::int64_t id) {
    const auto found = channels.find(id);
    return found == channels.end() ? nullptr : found->second;
}

std::shared_ptr<AChannel> WService::ConnectChannel(const IPEndPoint& /*endPoint*/) {
    throw NotImplementedError("a WebSocket connects to an address, not an end point");
}

std::shared_ptr<AChannel> WService::ConnectChannel(const std::string& address) {
    auto channel = std::make_shared<WChannel>(*this);
    channels[channel->Id] = channel;
    channel->ConnectAsync(address);
    return channel;
}

void WService::Remove(std::int64_t id) {
    const auto found = channels.find(id);
    if (found == channels.end()) {
        return;
    }
    const std::shared_ptr<WChannel> channel = std::move(found->second);
    channels.erase(found);
    channel->Dispose();
}

std::uint16_t WService::ListeningPort() const {
    return listeners.empty() ? 0 : listeners.front()->port;
}

void WService::Update() {
    // A connection that used up its reads in the last round reads on in this one.
    poller->ready.NextRound();
    // Readers that stop again while this walks wait for the next update.
    resumingRecvChannels.swap(resumeRecvChannels);
    for (const std::int64_t id : resumingRecvChannels) {
        if (const auto found = channels.find(id); found != channels.end()) {
            found->second->ResumeRecv();
        }
    }
    resumingRecvChannels.clear();
    ++frame;
    // Runs every completion that is ready, and those that these make ready in turn; then the writers that
    // they started, so that all their packets leave together, and the completions of those writes.
    polling = true;
    const auto logError = [](const std::exception& error) { Log::Error(error); };
    while (true) {
        std::size_t ran = 0;
        try {
            ran += poller->context.poll();
        } catch (const std::exception& error) {
            Log::Error(error);
            continue;
        }
        ran += poller->ready.Run(logError);
        if (ran > 0) {
            continue;
        }
        if (sendsAfterPoll.empty()) {
            break;
        }
        startingSends.swap(sendsAfterPoll);
        for (const auto& held : startingSends) {
            if (const auto channel = held.lock()) {
                channel->KickSend();
            }
        }
        startingSends.clear();
    }
    polling = false;
}

void WService::StartSendAfterPoll(WChannel& channel) {
    sendsAfterPoll.push_back(std::static_pointer_cast<WChannel>(channel.shared_from_this()));
}

void WService::StartAccept(const std::vector<std::string>& prefixes) {
    // A port and address is bound once, and serves every prefix on it. A prefix for every address takes its
    // port's other prefixes too, since their sockets could not be bound beside it.
    struct Prefix {
        std::string text;
        std::uint16_t port;
        Listener::Route route;
    };
    std::vector<Prefix> parsed;
    for (const std::string& prefix : prefixes) {
        const WebSocketUrl parts = ParseWebSocketUrl(prefix);
        if (parts.scheme != "http") {
            throw NotSupportedError(fmt::format("only http:// prefixes can be served: {}", prefix));
        }
        parsed.push_back({prefix, parts.port, {ListenAddress(parts.host), parts.path}});
    }
    for (const Prefix& prefix : parsed) {
        const bool portForAll = std::any_of(parsed.begin(), parsed.end(), [&](const Prefix& other) {
            return other.port == prefix.port && !other.route.address;
        });
        const asio::ip::address_v4 address = portForAll ? asio::ip::address_v4::any() : *prefix.route.address;
        const auto shared = std::find_if(listeners.begin(), listeners.end(), [&](const auto& listener) {
            return listener->port == prefix.port && listener->address == address;
        });
        if (shared != listeners.end()) {
            (*shared)->routes.push_back(prefix.route);
            continue;
        }
        auto listener = std::make_shared<Listener>(Context(), Ready());
        listener->routes.push_back(prefix.route);
        listener->address = address;
        listener->port = prefix.port;
        listener->prefix = prefix.text;
        listener->owner = this;
        listeners.push_back(listener);
    }
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Listener& listener = *listeners[i];
        asio::ip::tcp::acceptor& acceptor = listener.acceptor;
        const asio::ip::tcp::endpoint endPoint(listener.address, listener.port);
        const std::string& prefix = listener.prefix;
        acceptor.open(asio::ip::tcp::v4());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        ErrorCodeValue error;
        acceptor.bind(endPoint, error);
        if (error == asio::error::access_denied) {
            throw std::system_error(
                error, fmt::format("没有权限监听 {0}: 1024 以下的端口只有管理员才能使用, 请以管理员身份运行, "
                                   "或者改用 1024 以上的端口",
                                   prefix));
        }
        if (error) {
            throw std::system_error(error, fmt::format("cannot listen on {0}", prefix));
        }
        acceptor.listen(kBacklog);
        listener.port = acceptor.local_endpoint().port();
    }
    for (const auto& listener : listeners) {
        AcceptNext(listener);
    }
    CheckIdleLater();
}

void WService::CheckIdleLater() {
    poller->idle.expires_after(kIdleCheck);
    poller->idle.async_wait([this](const ErrorCodeValue& error) {
        if (error || IsDisposed()) {
            return;
        }
        for (const auto& [id, channel] : channels) {
            if (channel->ChannelType() == OrvModel::ChannelType::Accept) {
                channel->CheckIdle();
            }
        }
        CheckIdleLater();
    });
}

namespace {

/// Accepts one connection and sets up the next before its handshake, so that a slow client holds up no one.
void AcceptNext(const std::shared_ptr<WService::Listener>& listener) {
    auto io = WChannel::Io::Make(listener->context, listener->ready);
    listener->acceptor.async_accept(
        beast::get_lowest_layer(io->ws).socket(), [listener, io](const ErrorCodeValue& error) {
            if (error == asio::error::operation_aborted || !listener->acceptor.is_open() ||
                !listener->owner) {
                return;
            }
            if (error) {
                // Out of descriptors, this comes back at every retry.
                if (error.message() == listener->acceptError) {
                    ++listener->acceptErrorRepeats;
                } else {
                    listener->SayRepeats();
                    listener->acceptError = error.message();
                    Log::Error("websocket accept error {0}", listener->acceptError);
                }
                listener->retry.expires_after(kAcceptRetry);
                listener->retry.async_wait([listener](const ErrorCodeValue& waited) {
                    if (!waited) {
                        AcceptNext(listener);
                    }
                });
                return;
            }
            listener->SayRepeats();
            listener->acceptError.clear();
            Handshake(listener, io);
            AcceptNext(listener);
        });
}

void Handshake(const std::shared_ptr<WService::Listener>& listener, const std::shared_ptr<WChannel::Io>& io) {
    // An upgrade is headers only: what a connection may make us hold before its handshake is done is
    // bounded by the header limit, and a request that announces a body is refused unread.
    auto buffer = std::make_shared<beast::flat_buffer>(kMostRequestBytes);
    auto parser = std::make_shared<http::request_parser<http::empty_body>>();
    parser->header_limit(kMostRequestBytes);
    beast::get_lowest_layer(io->ws).expires_after(kHandshakeTimeout);
    http::async_read_header(
        beast::get_lowest_layer(io->ws), *buffer, *parser,
        [listener, io, buffer, parser](const ErrorCodeValue& error, std::size_t) {
            if (error) {
                Log::Error("websocket request error {0}", error.message());
                ErrorCodeValue ignored;
                beast::get_lowest_layer(io->ws).socket().close(ignored);
                return;
            }
            auto request = std::make_shared<http::request<http::empty_body>>(parser->release());
            const bool hasBody = parser->chunked() || parser->content_length().value_or(0) > 0;
            const std::string target(request->target());
            ErrorCodeValue unknown;
            const asio::ip::address local =
                beast::get_lowest_layer(io->ws).socket().local_endpoint(unknown).address();
            if (!websocket::is_upgrade(*request) || hasBody || unknown || !listener->Serves(local, target)) {
                auto response = std::make_shared<http::response<http::string_body>>(
                    websocket::is_upgrade(*request) && !hasBody ? http::status::not_found
                                                                : http::status::bad_request,
                    request->version());
                response->set(http::field::connection, "close");
                response->prepare_payload();
                http::async_write(beast::get_lowest_layer(io->ws), *response,
                                  [io, response](const ErrorCodeValue&, std::size_t) {
                                      ErrorCodeValue ignored;
                                      beast::get_lowest_layer(io->ws).socket().close(ignored);
                                  });
                return;
            }
            beast::get_lowest_layer(io->ws).expires_never();
            websocket::stream_base::timeout timeout =
                websocket::stream_base::timeout::suggested(beast::role_type::server);
            timeout.handshake_timeout = kHandshakeTimeout;
            timeout.idle_timeout = websocket::stream_base::none();
            io->ws.set_option(timeout);
            WatchControlFrames(io);
            io->ws.read_message_max(WChannel::kMaxMessageSize + 1);
            io->ws.binary(true);
            beast::get_lowest_layer(io->ws).socket().set_option(asio::ip::tcp::no_delay(true));
            io->ws.async_accept(*request, [listener, io, request](const ErrorCodeValue& handshake) {
                if (handshake) {
                    Log::Error("websocket handshake error {0}", handshake.message());
                    return;
                }
                if (listener->owner != nullptr) {
                    listener->owner->OnAccepted(io);
                }
            });
        });
}

}  // namespace

void WService::OnAccepted(const std::shared_ptr<WChannel::Io>& accepted) {
    if (IsDisposed()) {
        return;
    }
    try {
        auto channel = std::make_shared<WChannel>(accepted, *this);
        channels[channel->Id] = channel;
        OnAccept(channel);
    } catch (const std::exception& error) {
        Log::Error(error);
    }
}

void WService::OnDispose() {
    AService::OnDispose();
    std::vector<std::int64_t> ids;
    ids.reserve(channels.size());
    for (const auto& [id, channel] : channels) {
        ids.push_back(id);
    }
    for (const std::int64_t id : ids) {
        Remove(id);
    }
    for (const auto& listener : listeners) {
        listener->owner = nullptr;
        ErrorCodeValue ignored;
        listener->acceptor.close(ignored);
        listener->retry.cancel();
    }
    listeners.clear();
    poller->idle.cancel();
    // The closes just started finish while peers answer them, for a moment; the rest go with the context.
    poller->work.reset();
    const auto logError = [](const std::exception& error) { Log::Error(error); };
    const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
    while (true) {
        poller->ready.Run(logError);
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            break;
        }
        poller->context.restart();
        if (poller->context.run_one_for(left) == 0 && poller->ready.Empty()) {
            break;
        }
    }
    poller->ready.Clear();
}

}  // namespace OrvModel
