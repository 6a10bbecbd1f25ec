/*
 * Drives TChannel and TService over real loopback sockets, mostly with a RawSocket as the other
 * end. Tests advance the services by calling Update, directly or through Pump, and PumpUntil runs
 * the main thread's posted work before each such frame. Channels passed through Watch record into
 * two lists shared by the whole fixture, so a test compares exact packets and error codes
 * whichever channel they came from. The listener tests then measure what a frame does when a peer
 * floods, stops reading or stays idle.
 */
#include "net/transport/tcp/t_channel.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "core/async/one_thread_synchronization_context.h"
#include "net/config/error_code.h"
#include "net/framing/memory_stream.h"
#include "net/support/net_test.h"
#include "net/transport/network_helper.h"
#include "net/transport/tcp/t_service.h"

namespace {

using namespace OrvModel;
using support::Frame;
using support::RawSocket;
using Bytes = std::vector<std::uint8_t>;

/// A client service, and what its channels hand over.
class TChannelTest : public support::NetTest {
protected:
    // The server is null in tests that need only the client, and in the one that disposes of it
    // and resets it itself.
    void TearDown() override {
        if (client) {
            client->Dispose();
        }
        if (server) {
            server->Dispose();
        }
    }

    void Pump() {
        client->Update();
        if (server) {
            server->Update();
        }
    }

    // Hides the base overload, so tests that need another frame function or time limit call
    // NetTest::PumpUntil by name.
    bool PumpUntil(const std::function<bool()>& done) {
        return NetTest::PumpUntil(done, [this] { Pump(); });
    }

    /// A started channel that records what it receives and the errors it meets.
    std::shared_ptr<AChannel> Watch(std::shared_ptr<AChannel> channel) {
        // Copies the bytes, so the record doesn't depend on the stream once the callback has
        // returned.
        channel->ReadCallback += [this](MemoryStream& packet) {
            received.emplace_back(packet.Bytes().begin(), packet.Bytes().end());
        };
        channel->ErrorCallback += [this](AChannel&, int error) { errors.push_back(error); };
        return channel;
    }

    // Reuses the channel's own stream, so the previous packet has to be cut off first: {102, 0}
    // written over {101, 0, 1, 2} would otherwise keep the tail 1, 2. The last Seek puts the
    // position back at the packet's start before it is handed over.
    void Send(AChannel& channel, const Bytes& packet) {
        MemoryStream& stream = channel.Stream();
        stream.Seek(0);
        stream.SetLength(0);
        stream.Write(packet);
        stream.Seek(0);
        channel.Send(stream);
    }

    // The 2 is the width of the size field in bytes, which is why peers of this service build
    // their packets with Frame(2, ...). Without an endpoint it serves outgoing connections only.
    std::shared_ptr<TService> client = Component::Construct<TService>(2);
    std::shared_ptr<TService> server;
    std::vector<Bytes> received;
    std::vector<int> errors;
};

TEST_F(TChannelTest, SendsWhatWasQueuedBeforeTheConnectionInOrderWithTheirPrefixes) {
    const RawSocket listener = RawSocket::Listen();
    const auto channel = Watch(client->ConnectChannel(fmt::format("127.0.0.1:{}", listener.Port())));
    channel->Start();
    // No frame has run yet, so these three packets have to wait in the channel.
    Send(*channel, {101, 0, 1, 2});
    Send(*channel, {102, 0});
    Send(*channel, {103, 0, 9});
    const RawSocket peer = listener.Accept();
    EXPECT_TRUE(peer.Receive(1, 0.1).empty());  // Not yet: the frames send.

    ASSERT_TRUE(PumpUntil([&] { return std::static_pointer_cast<TChannel>(channel)->IsConnected(); }));
    // PumpUntil can stop in the very frame that noticed the connection, so one more frame lets the
    // queue go out.
    Pump();
    // Each packet gains two size bytes: 6 + 4 + 5 = 15.
    EXPECT_EQ(peer.Receive(15), (Bytes{4, 0, 101, 0, 1, 2, 2, 0, 102, 0, 3, 0, 103, 0, 9}));
}

TEST_F(TChannelTest, HandsOverWholePacketsHoweverTheyArrive) {
    const RawSocket listener = RawSocket::Listen();
    const auto channel = Watch(client->ConnectChannel(fmt::format("127.0.0.1:{}", listener.Port())));
    channel->Start();
    const RawSocket peer = listener.Accept();
    // A callback that throws for one packet leaves the next ones alone.
    channel->ReadCallback += [](MemoryStream& packet) {
        // The first byte is the opcode's low byte, so this picks the packet with opcode 2. Watch
        // added its recorder earlier, and the packet is still expected in the record.
        if (packet.Bytes()[0] == 2) {
            throw std::runtime_error("handler failed");
        }
    };

    Bytes two = Frame(2, 1, {7});
    const Bytes second = Frame(2, 2, {});
    two.insert(two.end(), second.begin(), second.end());
    // Both packets leave in one write, so the channel has to split them itself.
    peer.Send(two);
    const Bytes large = Frame(2, 3, Bytes(20000, 5));  // Spans three chunks of the receive buffer.
    // The frame is 20004 bytes long: 2 for the size, 2 for the opcode and 20000 of body. Only 9000
    // go now, so the packet must stay back until the other 11004 arrive.
    peer.Send(Bytes(large.begin(), large.begin() + 9000));
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    peer.Send(Bytes(large.begin() + 9000, large.end()));
    peer.Send(Frame(2, 4, {}));
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 4; }));

    EXPECT_EQ(received[0], (Bytes{1, 0, 7}));
    EXPECT_EQ(received[1], (Bytes{2, 0}));
    EXPECT_EQ(received[2].size(), 20002U);
    EXPECT_EQ(received[3], (Bytes{4, 0}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TChannelTest, ReportsAClosedPeerOnce) {
    RawSocket listener = RawSocket::Listen();
    const auto channel = Watch(client->ConnectChannel(fmt::format("127.0.0.1:{}", listener.Port())));
    channel->Start();
    listener.Accept().Close();
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    // Gives a second report time to show up; the exact match below would catch it.
    PumpFor(0.1, [this] { Pump(); });
    EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_PeerDisconnect));
    EXPECT_EQ(channel->Error, ErrorCode::ERR_PeerDisconnect);
}

TEST_F(TChannelTest, ReportsARefusedConnectionWithTheSocketsOwnNumber) {
    std::uint16_t port = 0;
    {
        // Listening for a moment yields a port number that nobody listens on once the scope has
        // closed the socket.
        const RawSocket closed = RawSocket::Listen();
        port = closed.Port();
    }
    const auto channel = Watch(client->ConnectChannel(fmt::format("127.0.0.1:{}", port)));
    channel->Start();
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], ECONNREFUSED);
}

TEST_F(TChannelTest, ABadSizeFieldEndsOnlyItsOwnChannel) {
    std::vector<std::shared_ptr<AChannel>> accepted;
    server = Component::Construct<TService>(2, NetworkHelper::ToIPEndPoint("127.0.0.1:0"),
                                            [&](const std::shared_ptr<AChannel>& channel) {
                                                // Watched before it is started, so the callbacks are
                                                // in place before the first packet can arrive.
                                                accepted.push_back(Watch(channel));
                                                channel->Start();
                                            });
    const RawSocket bad = RawSocket::Connect(server->ListeningPort());
    const RawSocket good = RawSocket::Connect(server->ListeningPort());
    ASSERT_TRUE(PumpUntil([&] { return accepted.size() == 2; }));
    // The size field says 1, which is too little for the two-byte opcode that a packet starts
    // with.
    bad.Send({1, 0, 0});
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_SocketError));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("recv packet size error")));

    // The second connection must still deliver after the first one failed.
    good.Send(Frame(2, 9, {1}));
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], (Bytes{9, 0, 1}));
}

TEST_F(TChannelTest, RefusesPacketsOverTheLimitOfTheSizeField) {
    const RawSocket listener = RawSocket::Listen();
    const auto two = client->ConnectChannel(fmt::format("127.0.0.1:{}", listener.Port()));
    // 65535 is the largest value two bytes can hold; 65536 would be written as 0, so it has to be
    // refused.
    Send(*two, Bytes(65535, 1));
    try {
        Send(*two, Bytes(65536, 1));
        ADD_FAILURE();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "send packet too large: 65536");
    }

    server = Component::Construct<TService>(4);
    const auto four = server->ConnectChannel(fmt::format("127.0.0.1:{}", listener.Port()));
    // Four bytes could express far more, so here a fixed cap decides: 1048560 passes and one byte
    // more throws.
    Send(*four, Bytes(1048560, 1));
    EXPECT_THROW(Send(*four, Bytes(1048561, 1)), InvalidOperationError);

    // A separate stream, so that on the disposed channel only Send is put to the test.
    MemoryStream stream;
    stream.Write(Bytes{1, 0});
    two->Dispose();
    EXPECT_EQ(client->GetChannel(two->Id), nullptr);
    try {
        two->Send(stream);
        ADD_FAILURE();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "TChannel已经被Dispose, 不能发送消息");
    }
}

// A channel that fails inside the send pass used to lose what its error callback sent on another channel.
TEST_F(TChannelTest, ASendMarkedDuringTheSendPassGoesOutInTheNextFrame) {
    const RawSocket listener = RawSocket::Listen();
    const std::string address = fmt::format("127.0.0.1:{}", listener.Port());
    const auto failing = client->ConnectChannel(address);
    failing->Start();
    // Accepted before the second channel starts, so that each peer is surely matched with its
    // channel.
    RawSocket failingPeer = listener.Accept();
    const auto other = client->ConnectChannel(address);
    other->Start();
    const RawSocket otherPeer = listener.Accept();
    ASSERT_TRUE(PumpUntil([&] {
        return std::static_pointer_cast<TChannel>(failing)->IsConnected() &&
               std::static_pointer_cast<TChannel>(other)->IsConnected();
    }));

    failingPeer.Reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // The reset arrives; nothing is pumped.
    int failures = 0;
    failing->ErrorCallback += [&](AChannel&, int) {
        // Sends on the first error only, so that a repeated report couldn't queue a second packet.
        if (failures++ == 0) {
            Send(*other, {5, 0});
        }
    };
    Send(*failing, {1, 0});
    Send(*failing, {1, 0});
    // Updates the service directly, so the failure comes up inside this one call and the frames
    // can be counted.
    client->Update();
    ASSERT_EQ(failures, 1);
    client->Update();
    // Size 2, then opcode 5: the packet that the error callback sent on the healthy channel.
    EXPECT_EQ(otherPeer.Receive(4, 1), (Bytes{2, 0, 5, 0}));
}

// An accept error that lasts, such as running out of descriptors, used to be retried at once, forever.
TEST_F(TChannelTest, ALastingAcceptErrorIsRetriedSlowlyAndRecovers) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' own checks need free descriptors, which this test takes away.
    GTEST_SKIP() << "runs without the sanitizers";
#endif
    int accepted = 0;
    server = Component::Construct<TService>(2, NetworkHelper::ToIPEndPoint("127.0.0.1:0"),
                                            [&](const std::shared_ptr<AChannel>&) { ++accepted; });
    // Created before the limit drops, because this socket needs a descriptor too.
    RawSocket waiting(::socket(AF_INET, SOCK_STREAM, 0));
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int lowest = ::dup(0);  // The lowest free descriptor: everything from here up is closed.
    ::close(lowest);
    rlimit starved = limit;
    // The soft limit is one above the highest number that may be handed out, so no new descriptor
    // can be opened, while those already open keep working.
    starved.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &starved), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server->ListeningPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes the handshake into the listener's backlog, so connecting succeeds
    // although accept can't.
    const int connected =
        ::connect(waiting.Descriptor(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    PumpFor(0.5, [this] { Pump(); });
    // Restored before the next check, since a failing ASSERT returns at once and would leave the
    // rest of the process without descriptors.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    ASSERT_EQ(connected, 0);

    const std::vector<std::string> failures = log.TakeErrors();
    EXPECT_GE(failures.size(), 1U);
    // Half a second of immediate retries would log far more than this.
    EXPECT_LE(failures.size(), 12U);
    EXPECT_THAT(failures, testing::Each(testing::HasSubstr("accept error")));
    // The connection was still waiting in the backlog, so it is accepted once descriptors are free
    // again.
    EXPECT_TRUE(PumpUntil([&] { return accepted == 1; }));
}

TEST_F(TChannelTest, AListenerBindsOnlyItsAddressAndStopsWithItsService) {
    server = Component::Construct<TService>(2, NetworkHelper::ToIPEndPoint("127.0.0.1:0"),
                                            [](const std::shared_ptr<AChannel>&) {});
    const std::uint16_t port = server->ListeningPort();
    ASSERT_NE(port, 0);
    // The kernel accepts into the backlog, so no frame needs to run.
    EXPECT_NO_THROW(RawSocket::Connect(port));
    server->Dispose();
    // Keeps TearDown from disposing of the service a second time.
    server.reset();
    EXPECT_THROW(RawSocket::Connect(port), std::runtime_error);
}

/// A listener whose accepted channels are watched and started.
class TListenerTest : public TChannelTest {
protected:
    void SetUp() override {
        TChannelTest::SetUp();
        server = Component::Construct<TService>(2, NetworkHelper::ToIPEndPoint("127.0.0.1:0"),
                                                [this](const std::shared_ptr<AChannel>& channel) {
                                                    accepted.push_back(Watch(channel));
                                                    channel->Start();
                                                });
    }

    /// One frame of the listener alone: what the I/O thread posted, then its update.
    void ServerFrame() {
        OneThreadSynchronizationContext::Instance().Update();
        server->Update();
    }

    // Keeps the channels in the order in which the service handed them over.
    std::vector<std::shared_ptr<AChannel>> accepted;
};

// A peer that kept sending used to hold the frame inside its channel's read loop, and no other channel was
// served.
TEST_F(TListenerTest, OneFloodingPeerLeavesTheOthersServedEveryFrame) {
    const RawSocket flooder = RawSocket::Connect(server->ListeningPort());
    const RawSocket good = RawSocket::Connect(server->ListeningPort());
    ASSERT_TRUE(PumpUntil([&] { return accepted.size() == 2; }));
    PumpFor(0.05, [this] { Pump(); });
    Bytes flood;
    // A packet takes 7 bytes (2 size, 2 opcode, 3 body), so a round is 700000 bytes and the four
    // rounds make 2.8 million.
    for (int i = 0; i < 100000; ++i) {
        const Bytes packet = Frame(2, 1, {0xD0, 0x05, 0x01});
        flood.insert(flood.end(), packet.begin(), packet.end());
    }
    // Needs its own thread, because the blocking send stalls when the socket buffers are full and
    // the frames below are what drains them.
    std::thread sending([&] {
        try {
            for (int round = 0; round < 4; ++round) {
                flooder.Send(flood);
            }
        } catch (const std::exception&) {
            // The channel was closed under it.
        }
    });
    // Lets the flood pile up first, so the next frame finds more data than it may read in one
    // pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    good.Send(Frame(2, 9, {1}));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::size_t frames = 0;
    std::size_t mostInOneFrame = 0;
    bool goodServed = false;
    while (!goodServed && frames < 100) {
        const std::size_t before = received.size();
        ServerFrame();
        ++frames;
        // Only the growth during this frame counts, not what earlier frames received.
        mostInOneFrame = std::max(mostInOneFrame, received.size() - before);
        goodServed = std::find(received.begin(), received.end(), Bytes{9, 0, 1}) != received.end();
    }
    EXPECT_TRUE(goodServed);
    EXPECT_LE(frames, 2U);
    // A pass reads a bounded number of bytes: a few chunks of the receive buffer.
    EXPECT_LE(mostInOneFrame, 64U * 1024 / 7 + 1);
    // Must come before the join: closing the connection makes a stalled send fail, which ends the
    // thread. Index 0 is the flooder, which connected first.
    accepted[0]->Dispose();
    sending.join();
}

// A peer that never read used to grow the send buffer without bound.
TEST_F(TListenerTest, AChannelWhosePeerDoesNotReadEndsWhenItsUnsentBytesPassTheLimit) {
    // Set before the peer connects, so it is in place when the channel is accepted.
    server->MaxUnsentBytes = 256 * 1024;
    const RawSocket reader = RawSocket::Connect(server->ListeningPort());
    ASSERT_TRUE(PumpUntil([&] { return accepted.size() == 1; }));
    const std::shared_ptr<AChannel> channel = accepted[0];
    int sent = 0;
    // The kernel's own buffers take a few megabytes first.
    ASSERT_TRUE(NetTest::PumpUntil(
        [&] {
            // Queues up to 16 packets a frame, about 960000 bytes, and stops at the first error so
            // that nothing is sent on an ended channel. Past 2000 packets, some 120 MB, the pump
            // gives up and the checks below fail.
            for (int i = 0; i < 16 && errors.empty(); ++i, ++sent) {
                Send(*channel, Bytes(60000, 1));
            }
            return !errors.empty() || sent > 2000;
        },
        [this] { Pump(); }, 20));
    EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_SendBufferFull));
    EXPECT_EQ(channel->Error, ErrorCode::ERR_SendBufferFull);
}

// Every idle connection used to cost a read in every frame.
TEST_F(TListenerTest, IdleConnectionsCostNoReadsWhileNothingArrives) {
    std::vector<RawSocket> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(RawSocket::Connect(server->ListeningPort()));
    }
    ASSERT_TRUE(PumpUntil([&] { return accepted.size() == 20; }));
    // Lets the reads that go with accepting finish, so they don't count in the baseline.
    PumpFor(0.05, [this] { ServerFrame(); });
    // The counter runs on from the service's start, so the test compares differences.
    const std::uint64_t before = server->ReadCalls();
    for (int frame = 0; frame < 100; ++frame) {
        ServerFrame();
    }
    EXPECT_EQ(server->ReadCalls() - before, 0U);

    // The connections have to wake up again when data comes; skipping reads for good would pass
    // the check above.
    idle[3].Send(Frame(2, 9, {3}));
    ASSERT_TRUE(NetTest::PumpUntil([&] { return received.size() == 1; }, [this] { server->Update(); }));
    EXPECT_EQ(received[0], (Bytes{9, 0, 3}));
}

TEST(NetworkHelper, ParsesOnlyNumericAddressesWithADecimalPort) {
    EXPECT_EQ(NetworkHelper::ToIPEndPoint("192.168.1.20:8080").ToString(), "192.168.1.20:8080");
    EXPECT_EQ(NetworkHelper::ToIPEndPoint("10.0.0.1", 7).Port, 7);
    // In turn: a host name, no port, an empty port, a letter in the port, a port above 65535 and
    // an address of three parts.
    for (const char* bad :
         {"localhost:80", "127.0.0.1", "127.0.0.1:", "127.0.0.1:8o", "127.0.0.1:70000", "1.2.3:80"}) {
        EXPECT_THROW(NetworkHelper::ToIPEndPoint(bad), FormatError) << bad;
    }
}

}  // namespace
