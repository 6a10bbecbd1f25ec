#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/execution.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include "net/transport/websocket/w_channel.h"

/// The socket side of a WebSocket channel. Only the WebSocket sources include it.
namespace OrvModel {

/// Completions of the channels' reads and writes, run by the service's update in the order they came. The
/// framing library completes most reads from what an earlier socket read brought; posted to the context,
/// every one of them would cost a check of the sockets, where these run back to back.
class ReadyQueue {
public:
    ReadyQueue() = default;
    ~ReadyQueue() {
        Clear();
        for (void* block : free_) {
            ::operator delete(block);
        }
    }
    ReadyQueue(const ReadyQueue&) = delete;
    ReadyQueue& operator=(const ReadyQueue&) = delete;

    template <class Function>
    void Push(Function&& function) {
        Queue(waiting_, std::forward<Function>(function));
    }

    /// Runs `function` in the next round instead of this one.
    template <class Function>
    void Defer(Function&& function) {
        Queue(deferred_, std::forward<Function>(function));
    }

    /// Starts a round: what was deferred waits to run now. The service's update begins with it.
    void NextRound() {
        ++round_;
        for (Owned& item : deferred_) {
            waiting_.push_back(std::move(item));
        }
        deferred_.clear();
    }
    std::uint64_t Round() const { return round_; }

private:
    template <class Function>
    void Queue(auto& into, Function&& function) {
        using Stored = std::decay_t<Function>;
        struct Item final : Ready {
            explicit Item(Function&& function) : function(std::forward<Function>(function)) {}
            void Run() override { function(); }
            Stored function;
        };
        // Small ones, nearly all of them, take a block that an earlier one gave back.
        void* memory = nullptr;
        if (sizeof(Item) <= kBlock && !free_.empty()) {
            memory = free_.back();
            free_.pop_back();
        } else {
            memory = ::operator new(std::max(sizeof(Item), kBlock));
        }
        Ready* item = nullptr;
        try {
            item = new (memory) Item(std::forward<Function>(function));
        } catch (...) {
            ::operator delete(memory);
            throw;
        }
        item->large = sizeof(Item) > kBlock;
        into.emplace_back(item, Recycle{this});
    }

public:
    bool Empty() const { return waiting_.empty(); }

    /// Runs what waits, and what that queues in turn, until nothing does. Returns how many ran. A completion
    /// that throws is left for `onError`; the others still run.
    template <class OnError>
    std::size_t Run(OnError&& onError) {
        std::size_t count = 0;
        while (!waiting_.empty()) {
            running_.swap(waiting_);
            for (std::size_t i = 0; i < running_.size(); ++i) {
                // Moved out first: what it runs may queue more, and may end the service's channels.
                const Owned item = std::move(running_[i]);
                try {
                    item->Run();
                } catch (const std::exception& error) {
                    onError(error);
                }
            }
            count += running_.size();
            running_.clear();
        }
        return count;
    }

    /// Drops what waits without running it.
    void Clear() {
        running_.clear();
        waiting_.clear();
        deferred_.clear();
    }

private:
    static constexpr std::size_t kBlock = 512;

    struct Ready {
        virtual ~Ready() = default;
        virtual void Run() = 0;
        bool large = false;
    };
    struct Recycle {
        void operator()(Ready* item) const {
            const bool large = item->large;
            item->~Ready();
            if (large) {
                ::operator delete(item);
            } else {
                queue->free_.push_back(item);
            }
        }
        ReadyQueue* queue;
    };
    using Owned = std::unique_ptr<Ready, Recycle>;

    /// Blocks of `kBlock` bytes, given back.
    std::vector<void*> free_;
    std::vector<Owned> waiting_;
    std::vector<Owned> running_;
    /// What waits for the next round.
    std::vector<Owned> deferred_;
    std::uint64_t round_ = 0;
};

/// Runs what it is given on a `ReadyQueue`, never inline. A completion bound to it is queued there, and the
/// socket operations it starts still run on `context`.
class ReadyExecutor {
public:
    ReadyExecutor(ReadyQueue& queue, boost::asio::io_context& context) : queue_(&queue), context_(&context) {}

    template <class Function>
    void execute(Function&& function) const {
        queue_->Push(std::forward<Function>(function));
    }

    boost::asio::io_context& query(boost::asio::execution::context_t) const noexcept { return *context_; }
    static constexpr boost::asio::execution::blocking_t query(boost::asio::execution::blocking_t) noexcept {
        return boost::asio::execution::blocking.never;
    }
    ReadyExecutor require(boost::asio::execution::blocking_t::never_t) const { return *this; }
    ReadyQueue& Queue() const { return *queue_; }

    friend bool operator==(const ReadyExecutor& a, const ReadyExecutor& b) noexcept {
        return a.queue_ == b.queue_;
    }
    friend bool operator!=(const ReadyExecutor& a, const ReadyExecutor& b) noexcept { return !(a == b); }

private:
    ReadyQueue* queue_;
    boost::asio::io_context* context_;
};

/// The socket under a WebSocket, with one writer: the channel's frames, encoded by the channel, and the
/// framing library's own frames, such as its closes and pongs, leave in the order they were given, each
/// whole. The library's writes are done once their bytes are held; a teardown waits until what is held has
/// left.
class OutboxStream {
public:
    /// On the context's own executor type: a type-erased one costs a copy at every step of every operation.
    using next_layer_type =
        boost::beast::basic_stream<boost::asio::ip::tcp, boost::asio::io_context::executor_type,
                                   boost::beast::unlimited_rate_policy>;
    using executor_type = next_layer_type::executor_type;

    template <class Argument>
    explicit OutboxStream(Argument&& argument) : next_(std::forward<Argument>(argument)) {}
    OutboxStream(const OutboxStream&) = delete;
    OutboxStream& operator=(const OutboxStream&) = delete;

    executor_type get_executor() { return next_.get_executor(); }
    next_layer_type& next_layer() { return next_; }
    const next_layer_type& next_layer() const { return next_; }

    /// Where the writer's completions run.
    std::optional<ReadyExecutor> ready;
    /// Told when a write has ended: with its error, or with none once it has all left. Set by the channel.
    std::function<void(const boost::system::error_code&)> onWritten;
    /// What the owner keeps alive while a write is pending.
    std::weak_ptr<void> owner;

    /// Asked before the framing library's own frames are held: false refuses them, and the channel ends.
    std::function<bool(std::size_t)> mayHold;

    /// Bytes held or being written.
    std::size_t Pending() const { return held_.size() + sending_.size(); }
    /// What waits for the next write; the channel appends its frames here, then calls `Flush`.
    std::vector<std::uint8_t>& Held() { return held_; }
    bool IsWriting() const { return flight_ != nullptr; }
    /// Starts writing what is held, unless a write is pending: that one's completion goes on with it.
    void Flush() {
        if (flight_ != nullptr || held_.empty() || failed_) {
            return;
        }
        sending_.swap(held_);
        held_.clear();
        auto flight = std::make_shared<Flight>();
        flight->stream = this;
        flight->owner = owner.lock();
        flight_ = flight.get();
        boost::asio::async_write(
            next_, boost::asio::buffer(sending_),
            boost::asio::bind_executor(
                *ready, [this, flight = std::move(flight)](const boost::system::error_code& error,
                                                           std::size_t) { Landed(*flight, error); }));
    }

    /// The socket reads that one connection may make in one round of the service's update. Every frame,
    /// a ping or an empty fragment as much as a message, comes through them, so this bounds all that one
    /// peer can make an update do; the rest waits for the next round, in the socket.
    static constexpr int kReadsPerRound = 32;

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](auto handler, const Buffers& pieces) { ReadSome(pieces, std::move(handler)); }, token,
            buffers);
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](auto handler, const Buffers& pieces) {
                const std::size_t size = boost::asio::buffer_size(pieces);
                if (mayHold && !mayHold(size)) {
                    // The library's own frames, such as its pongs, count against the channel's limit too.
                    auto executor = boost::asio::get_associated_executor(handler, get_executor());
                    boost::asio::post(executor, [handler = std::move(handler)]() mutable {
                        std::move(handler)(boost::asio::error::no_buffer_space, 0);
                    });
                    return;
                }
                const std::size_t start = held_.size();
                held_.resize(start + size);
                boost::asio::buffer_copy(boost::asio::buffer(held_.data() + start, size), pieces);
                Flush();
                auto executor = boost::asio::get_associated_executor(handler, get_executor());
                boost::asio::post(executor, [handler = std::move(handler), size]() mutable {
                    std::move(handler)(boost::system::error_code(), size);
                });
            },
            token, buffers);
    }

    /// Runs `then` once nothing is held or being written, or at once when a write has failed.
    template <class Handler>
    void AfterWritten(Handler then) {
        if (flight_ == nullptr || failed_) {
            auto executor = boost::asio::get_associated_executor(then, get_executor());
            boost::asio::post(executor, std::move(then));
            return;
        }
        // Kept by the pending write, so that it goes with it if the write never ends.
        flight_->then.push_back(std::make_unique<Then<Handler>>(std::move(then)));
    }

private:
public:
    /// Bytes read without a message's byte or a control frame among them: a peer that sends only empty
    /// fragments. Past this the reads fail, and the channel ends.
    static constexpr std::size_t kMostBytesWithoutPayload = 16 * 1024;

    /// From the channel: a read has delivered message bytes.
    void PayloadCame() { bytesWithoutPayload_ = 0; }
    /// From the control frame watcher: a control frame of that payload has been read.
    void ControlFrameCame(std::size_t payload) {
        // Its header is at most 14 bytes.
        const std::size_t frame = payload + 14;
        bytesWithoutPayload_ = bytesWithoutPayload_ > frame ? bytesWithoutPayload_ - frame : 0;
    }
    /// Whether the reads failed for bytes without payload.
    bool WithoutPayload() const { return withoutPayload_; }

private:
    template <class Buffers, class Handler>
    void ReadSome(const Buffers& pieces, Handler handler) {
        ReadyQueue& queue = ready->Queue();
        if (readRound_ != queue.Round()) {
            readRound_ = queue.Round();
            readsLeft_ = kReadsPerRound;
        }
        if (readsLeft_ == 0) {
            // Gone meanwhile with its socket, the read is dropped: nothing waits for it.
            queue.Defer([this, alive = owner, pieces, handler = std::move(handler)]() mutable {
                if (!alive.expired()) {
                    ReadSome(pieces, std::move(handler));
                }
            });
            return;
        }
        --readsLeft_;
        auto executor = boost::asio::get_associated_executor(handler, get_executor());
        next_.async_read_some(pieces,
                              boost::asio::bind_executor(
                                  executor, [this, alive = owner, handler = std::move(handler)](
                                                boost::system::error_code error, std::size_t count) mutable {
                                      if (alive.expired()) {
                                          // The stream has gone: the read was cancelled with it.
                                          std::move(handler)(error, count);
                                          return;
                                      }
                                      // Judged by the reads before this one, whose payload would have come by
                                      // now.
                                      const bool tooMany = bytesWithoutPayload_ > kMostBytesWithoutPayload;
                                      bytesWithoutPayload_ += count;
                                      if (!error && tooMany) {
                                          withoutPayload_ = true;
                                          error = boost::asio::error::message_size;
                                      }
                                      std::move(handler)(error, count);
                                  }));
    }

    struct Waiting {
        virtual ~Waiting() = default;
        virtual void Run() = 0;
    };
    template <class Handler>
    struct Then final : Waiting {
        explicit Then(Handler handler) : handler(std::move(handler)) {}
        void Run() override { std::move(handler)(); }
        Handler handler;
    };
    /// One pending write, and what waits for the writer to be done.
    struct Flight {
        Flight() = default;
        Flight(const Flight&) = delete;
        Flight& operator=(const Flight&) = delete;
        /// Dropped unfinished, with its context: the stream, kept until the end of this, no longer waits.
        ~Flight() {
            if (stream != nullptr && stream->flight_ == this) {
                stream->flight_ = nullptr;
            }
        }
        OutboxStream* stream = nullptr;
        std::shared_ptr<void> owner;
        std::vector<std::unique_ptr<Waiting>> then;
    };

    void Landed(Flight& flight, const boost::system::error_code& error) {
        flight_ = nullptr;
        sending_.clear();
        if (error) {
            failed_ = true;
        }
        if (!error && !held_.empty()) {
            Flush();
            if (flight_ != nullptr) {
                // What waited goes on waiting, for the bytes held meanwhile.
                for (auto& waiting : flight.then) {
                    flight_->then.push_back(std::move(waiting));
                }
                flight.then.clear();
            }
        }
        const auto told = onWritten;
        for (auto& waiting : flight.then) {
            waiting->Run();
        }
        if (told) {
            told(error);
        }
    }

    next_layer_type next_;
    std::vector<std::uint8_t> held_;
    std::vector<std::uint8_t> sending_;
    /// The pending write, kept by its completion; null while none is.
    Flight* flight_ = nullptr;
    bool failed_ = false;
    std::uint64_t readRound_ = UINT64_MAX;
    int readsLeft_ = 0;
    std::size_t bytesWithoutPayload_ = 0;
    bool withoutPayload_ = false;
};

/// How the WebSocket ends its connection on this stream: as on the socket below it, once what is held has
/// left.
inline void teardown(boost::beast::role_type role, OutboxStream& stream, boost::system::error_code& error) {
    using boost::beast::websocket::teardown;
    teardown(role, stream.next_layer(), error);
}

template <class Handler>
void async_teardown(boost::beast::role_type role, OutboxStream& stream, Handler&& handler) {
    stream.AfterWritten([role, &stream, handler = std::forward<Handler>(handler)]() mutable {
        using boost::beast::websocket::async_teardown;
        async_teardown(role, stream.next_layer(), std::move(handler));
    });
}

/// What a channel's pending socket operations keep alive after the channel has gone. Main thread only.
struct WChannel::Io {
    Io(boost::asio::io_context& context, const ReadyExecutor& ready) : ws(context) {
        ws.next_layer().ready = ready;
    }

    /// A connection's socket, whose pending writes keep it.
    static std::shared_ptr<Io> Make(boost::asio::io_context& context, const ReadyExecutor& ready) {
        auto io = std::make_shared<Io>(context, ready);
        io->ws.next_layer().owner = io;
        return io;
    }

    boost::beast::websocket::stream<OutboxStream> ws;
    /// Packets sent and not yet framed, back to back, each after its length; `queueOffset` is the next one.
    std::vector<std::uint8_t> queue;
    std::size_t queueOffset = 0;
    /// Whether the writer's start waits for the end of the update's completions.
    bool isSending = false;
    /// Bytes of packets framed for the socket: some 64 KiB at most wait in `OutboxStream`.
    std::uint64_t written = 0;
    /// A client masks what it sends. Whoever sees the traffic must not be able to guess the next key, so the
    /// keys come from the system's strong random source, a batch at a time; `maskKeysUsed` bytes are spent.
    bool masks = false;
    std::array<std::uint8_t, 1024> maskKeys{};
    std::size_t maskKeysUsed = maskKeys.size();
    /// Set once a close frame has gone or is on its way, ours or the library's: nothing is framed after it.
    bool closing = false;
    /// The handshake is done: only then is anything framed.
    bool opened = false;
    /// Something came from the peer since the last idle check.
    bool heard = true;
    /// The last idle check found the peer silent and pinged it.
    bool pinged = false;
    /// The channel that reads, and the stream that it reads into, which a pending read keeps with the socket.
    std::weak_ptr<WChannel> reader;
    std::shared_ptr<MemoryStream> recvBuffer;
};

/// Frames every packet queued on `io` into its outbox, whatever the bound, and starts writing them: what was
/// sent before a close leaves before it.
void FrameQueued(WChannel::Io& io);
/// Tells `io` of the peer's control frames: anything heard keeps it alive, and the peer's close has the
/// packets queued so far framed before the library's answer to it.
void WatchControlFrames(const std::shared_ptr<WChannel::Io>& io);

/// "scheme://host[:port][/path]".
struct WebSocketUrl {
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    std::string path;
};

/// Throws `FormatError` for anything else, and for a port above 65535.
WebSocketUrl ParseWebSocketUrl(const std::string& url);

}  // namespace OrvModel
