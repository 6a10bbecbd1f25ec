// Pipelined pings over loopback TCP through the network layer's sessions, against a bare Asio client and
// server that frame and decode the same messages with protoc's own classes. Ours should keep at least half
// the bare rate. Framing and decoding, in steady traffic, should allocate nothing.

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "core/helpers/byte_helper.h"
#include "engine/engine.h"
#include "harness/allocations.h"
#include "harness/figure.h"
#include "net/dispatch/i_m_handler.h"
#include "net/dispatch/message_attribute.h"
#include "net/framing/circular_buffer.h"
#include "net/framing/memory_stream.h"
#include "net/framing/packet_parser.h"
#include "net/messages/message_packer.h"
#include "net/messages/opcodes.h"
#include "net/messages/outer_messages.h"
#include "net/session/network_protocol.h"
#include "outer.pb.h"
#include "pings/session_pings.h"

namespace {

using namespace OrvModel;
namespace asio = boost::asio;

// The bare side runs both ends of its connection in one thread on one io_context. Each
// BareConnection keeps a read pending, cuts complete packets out of what has arrived and hands
// them to a callback, which replies through Send. An answered ping triggers the next request, so
// the load stays steady once the first batch is out. FrameAndDecode leaves sockets out: it passes
// packets through the buffers, the parser and the packer in memory and counts allocations.
constexpr int kInFlight = bench::kPingsInFlight;
constexpr int kPingsPerIteration = bench::kPingsPerIteration;

// Ours ---------------------------------------------------------------------------------------------------

void PingThroughSessions(benchmark::State& state) {
    bench::PingThroughSessions(state, NetworkProtocol::TCP);
}

// Bare Asio with protoc's classes --------------------------------------------------------------------------

/// One end of a bare connection: it cuts the received bytes into packets and batches what it writes.
class BareConnection {
public:
    using OnPacket = std::function<void(std::uint16_t opcode, const std::uint8_t* body, std::size_t size)>;

    // Reading starts right here, and the handlers capture this, so the object must stay at one
    // address while operations are pending. no_delay turns off Nagle's algorithm, which could
    // otherwise hold small packets back until earlier data is acknowledged.
    BareConnection(asio::ip::tcp::socket socket, OnPacket onPacket)
        : socket_(std::move(socket)), onPacket_(std::move(onPacket)) {
        socket_.set_option(asio::ip::tcp::no_delay(true));
        incoming_.resize(1 << 16);
        Read();
    }

    // Appends one packet to pending_: a two-byte length and a two-byte opcode, both low byte
    // first, then the body. The length counts the opcode but not itself, so a body of 5 bytes
    // gives a length of 7 and takes 9 bytes in all. While a write is under way the packet just
    // waits; the completion handler then sends everything gathered so far as one batch.
    template <class Message>
    void Send(std::uint16_t opcode, const Message& message) {
        const auto size = static_cast<std::size_t>(message.ByteSizeLong());
        const std::size_t start = pending_.size();
        pending_.resize(start + 4 + size);
        // Taken only after the resize, which may move the buffer.
        std::uint8_t* packet = pending_.data() + start;
        const auto length = static_cast<std::uint16_t>(size + 2);
        packet[0] = static_cast<std::uint8_t>(length);
        packet[1] = static_cast<std::uint8_t>(length >> 8);
        packet[2] = static_cast<std::uint8_t>(opcode);
        packet[3] = static_cast<std::uint8_t>(opcode >> 8);
        // This relies on the sizes that ByteSizeLong cached above, so the message must not change
        // between the two calls.
        message.SerializeWithCachedSizesToArray(packet + 4);
        if (!writing_) {
            Write();
        }
    }

private:
    // Reads into the free space behind the bytes already held. The next read starts only after
    // Parse has returned, so a single one is outstanding and the buffer is not parsed while it is
    // being filled. After an error, which includes the peer closing, no further read starts.
    void Read() {
        socket_.async_read_some(asio::buffer(incoming_.data() + filled_, incoming_.size() - filled_),
                                [this](const boost::system::error_code& error, std::size_t count) {
                                    if (error) {
                                        return;
                                    }
                                    filled_ += count;
                                    Parse();
                                    Read();
                                });
    }

    // Hands over each complete packet, then moves the unfinished rest to the front. With 12 bytes
    // held and a first length of 7, one packet of 9 bytes is delivered and 3 bytes stay; if they
    // begin another packet of that length, it waits for 6 more.
    void Parse() {
        std::size_t offset = 0;
        while (filled_ - offset >= 2) {
            const std::size_t size = incoming_[offset] | (incoming_[offset + 1] << 8);
            if (filled_ - offset < 2 + size) {
                break;
            }
            const std::uint8_t* packet = incoming_.data() + offset + 2;
            // The body points into incoming_, so the callback must use it before it returns.
            onPacket_(static_cast<std::uint16_t>(packet[0] | (packet[1] << 8)), packet + 2, size - 2);
            offset += 2 + size;
        }
        // The two ranges may overlap, which memcpy does not allow.
        std::memmove(incoming_.data(), incoming_.data() + offset, filled_ - offset);
        filled_ -= offset;
    }

    // Asio needs the buffer to stay unchanged until the write completes, so the batch moves to
    // outgoing_ while new packets gather in pending_. Swapping instead of copying lets both
    // vectors keep their capacity for later batches.
    void Write() {
        writing_ = true;
        std::swap(pending_, outgoing_);
        pending_.clear();
        asio::async_write(socket_, asio::buffer(outgoing_),
                          [this](const boost::system::error_code& error, std::size_t) {
                              writing_ = false;
                              if (!error && !pending_.empty()) {
                                  Write();
                              }
                          });
    }

    asio::ip::tcp::socket socket_;
    OnPacket onPacket_;
    std::vector<std::uint8_t> incoming_;
    std::size_t filled_ = 0;
    std::vector<std::uint8_t> pending_;
    std::vector<std::uint8_t> outgoing_;
    bool writing_ = false;
};

void PingBareAsio(benchmark::State& state) {
    asio::io_context context(1);
    // Port 0 lets the system pick a free port, which the client then takes from local_endpoint.
    // The blocking connect can finish before accept is called, because the listening socket queues
    // the connection; this is what lets one thread do both.
    asio::ip::tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    asio::ip::tcp::socket clientSocket(context);
    clientSocket.connect(acceptor.local_endpoint());
    asio::ip::tcp::socket serverSocket = acceptor.accept();

    dravel::outer::C2R_Ping ping;
    dravel::outer::R2C_Ping pong;
    // The optional lets the connection be built in place, as it must not move, and gives the
    // callback a name to send through. Both connections are declared after context and so are
    // destroyed before it.
    std::optional<BareConnection> server;
    server.emplace(
        std::move(serverSocket), [&](std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
            if (opcode == OuterOpcode::C2R_Ping && ping.ParseFromArray(body, static_cast<int>(size))) {
                pong.set_rpcid(ping.rpcid());
                server->Send(OuterOpcode::R2C_Ping, pong);
            }
        });
    std::int64_t answered = 0;
    std::int32_t rpcId = 0;
    dravel::outer::C2R_Ping request;
    dravel::outer::R2C_Ping response;
    std::optional<BareConnection> client;
    client.emplace(
        std::move(clientSocket), [&](std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
            if (opcode == OuterOpcode::R2C_Ping && response.ParseFromArray(body, static_cast<int>(size))) {
                // One answer sends one new request, which keeps the number in flight at kInFlight.
                ++answered;
                request.set_rpcid(++rpcId);
                request.ByteSizeLong();
                client->Send(OuterOpcode::C2R_Ping, request);
            }
        });
    for (int i = 0; i < kInFlight; ++i) {
        request.set_rpcid(++rpcId);
        request.ByteSizeLong();
        client->Send(OuterOpcode::C2R_Ping, request);
    }
    for (auto _ : state) {
        // A single handler may answer several pings and overshoot the goal. The next goal starts
        // from the actual count, so a surplus is not credited to the next iteration.
        const std::int64_t goal = answered + kPingsPerIteration;
        while (answered < goal) {
            context.run_one();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPingsPerIteration);
}

// Allocations of framing and decoding
// ------------------------------------------------------------------------

/// What a TCP channel does with one packet each way: the size prefix and the packet into the send buffer, and
/// on the other side the parser and the decoder into the opcode's prototype.
void FrameAndDecode(benchmark::State& state) {
    const engine::Engine run({});
    ProtobufPacker packer;
    CircularBuffer wire;
    MemoryStream outgoing(65535);
    MemoryStream incoming(65535);
    PacketParser parser(2, wire, incoming);
    const std::shared_ptr<IProtoMessage> prototype = std::make_shared<R2C_Ping>();
    R2C_Ping pong;
    std::uint8_t sizePrefix[2] = {};
    const auto once = [&] {
        // The id goes up to 1,048,575 and then wraps to 0, so it cannot overflow however many
        // iterations run.
        pong.RpcId = (pong.RpcId + 1) & 0xFFFFF;
        // Leaves two bytes in front for the opcode, filled in below, and drops the previous body.
        outgoing.Seek(2);
        outgoing.SetLength(2);
        packer.SerializeTo(pong, outgoing);
        outgoing.Seek(0);
        outgoing.GetBuffer()[0] = static_cast<std::uint8_t>(OuterOpcode::R2C_Ping);
        outgoing.GetBuffer()[1] = 0;
        // The length covers the opcode and the body but not the prefix, the same framing as on the
        // bare side.
        ByteHelper::WriteTo(std::span<std::uint8_t>(sizePrefix), 0,
                            static_cast<std::uint16_t>(outgoing.Length()));
        wire.Write(std::span<const std::uint8_t>(sizePrefix));
        wire.Write(outgoing);
        while (parser.Parse()) {
            MemoryStream& packet = parser.GetPacket();
            packet.Seek(2);
            packer.DeserializeFrom(prototype, packet);
        }
    };
    for (int i = 0; i < 10000; ++i) {  // Steady traffic: the buffers have what they need.
        once();
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        once();
    }
    // The right side of an assignment is evaluated first, so the entry that counters creates for
    // this name is not counted.
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // Only the last packet is checked: the prototype must hold the id that was sent last.
    if (std::static_pointer_cast<R2C_Ping>(prototype)->RpcId != pong.RpcId) {
        state.SkipWithError("the packet was not decoded");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Compare(
        argc, argv,
        {{.title = "Pipelined pings over loopback TCP, 256 in flight",
          .ours = {"sessions", PingThroughSessions, "", true},
          .peer = bench::Subject{"bare Asio with protoc's classes", PingBareAsio, "", true},
          .target = 2},
         {.title = "Allocations per packet in steady traffic, framed and decoded",
          .ours = {"size prefix, chunk buffer, parser, decoder", FrameAndDecode, "allocations"},
          .target = 0}});
}
