/*
 * Runs a WebSocket listener and a client service against each other over loopback in one process
 * and checks what their channels deliver, report and refuse. Accepted channels and those made by
 * Connect get the same callbacks, so both ends write into one set of lists, told apart by a side
 * name. A test queues its sends, pumps frames until a condition holds and then reads the lists.
 * Since the lists only grow, later steps count on from earlier entries or clear them first.
 */
#include "net/transport/websocket/w_channel.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/errors.h"

#include "net/config/error_code.h"
#include "net/framing/memory_stream.h"
#include "net/support/net_test.h"
#include "net/transport/websocket/w_service.h"

namespace {

using namespace OrvModel;
using Bytes = std::vector<std::uint8_t>;

/// A WebSocket listener and a client in one process, and what their channels see.
class WChannelTest : public support::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Port 0 lets the system pick a free port, so the address can only be built after
        // construction, from ListeningPort.
        server = Component::Construct<WService>(std::vector<std::string>{"http://127.0.0.1:0/"},
                                                [this](const std::shared_ptr<AChannel>& channel) {
                                                    // The channel is stored and watched before Start, so
                                                    // nothing it raises once started can come ahead of
                                                    // the callbacks.
                                                    accepted.push_back(channel);
                                                    Watch(*channel, "server");
                                                    channel->Start();
                                                });
        address = fmt::format("ws://127.0.0.1:{}/", server->ListeningPort());
    }

    void TearDown() override {
        // The callbacks capture the fixture, so both services go while its lists still exist.
        // Services in `more` are disposed by the tests that add them.
        client->Dispose();
        server->Dispose();
    }

    // The side is captured by value because the callbacks outlive this call. `received` and
    // `receivedBy` grow together, so one index gives a packet and the end that got it.
    void Watch(AChannel& channel, std::string side) {
        channel.ReadCallback += [this, side](MemoryStream& packet) {
            // Copies the bytes out, so the list does not depend on the stream once the callback
            // has returned.
            received.emplace_back(packet.Bytes().begin(), packet.Bytes().end());
            receivedBy.push_back(side);
        };
        channel.ErrorCallback += [this, side](AChannel&, int error) { errors.emplace_back(side, error); };
    }

    // The callbacks are attached only after ConnectChannel has returned. An error raised inside
    // that call would not be recorded, so the tests of failing connects need it to be reported in
    // a later frame.
    std::shared_ptr<AChannel> Connect(const std::string& url) {
        auto channel = client->ConnectChannel(url);
        Watch(*channel, "client");
        return channel;
    }

    // Writes into the channel's own stream. Rewinding and emptying it first keeps the tail of a
    // longer earlier packet out of a shorter one. What the channel's Send throws reaches the
    // caller.
    static void Send(AChannel& channel, const Bytes& packet) {
        MemoryStream& stream = channel.Stream();
        stream.Seek(0);
        stream.SetLength(0);
        stream.Write(packet);
        channel.Send(stream);
    }

    /// Frames as the network component runs them: the posted work, then each service's update.
    bool Pump(const std::function<bool()>& done, const std::function<void()>& each = {}, double seconds = 5) {
        // `each` runs after the updates of a frame, so it sees what that frame has brought.
        return PumpUntil(
            done,
            [&] {
                server->Update();
                client->Update();
                // A disposed service stays in the list, for instance from the first round of a
                // looping test, and must be skipped here.
                for (const auto& service : more) {
                    if (!service->IsDisposed()) {
                        service->Update();
                    }
                }
                if (each) {
                    each();
                }
            },
            seconds);
    }

    /// A port that was free a moment ago.
    static std::uint16_t FreePort() { return support::RawSocket::Listen().Port(); }

    std::shared_ptr<WService> server;
    // Built without prefixes or an accept callback, as it is used only to connect outwards.
    std::shared_ptr<WService> client = Component::Construct<WService>();
    /// Further services of a test, updated with the others.
    std::vector<std::shared_ptr<WService>> more;
    std::string address;
    std::vector<std::shared_ptr<AChannel>> accepted;
    std::vector<Bytes> received;
    std::vector<std::string> receivedBy;
    std::vector<std::pair<std::string, int>> errors;
};

// The three sends come before the first pump, so they have to wait in the channel until it is
// connected. They must arrive in order and unmerged: packets of 3, 2 and 4 bytes give three
// entries, not one of 9 bytes.
TEST_F(WChannelTest, SendsWhatWasQueuedBeforeTheConnectionAsSeparateMessages) {
    const auto channel = Connect(address);
    Send(*channel, {101, 0, 1});
    Send(*channel, {102, 0});
    Send(*channel, {103, 0, 7, 7});
    ASSERT_TRUE(Pump([&] { return received.size() == 3; }));
    EXPECT_THAT(received, testing::ElementsAre(Bytes{101, 0, 1}, Bytes{102, 0}, Bytes{103, 0, 7, 7}));
    EXPECT_TRUE(errors.empty());

    // The reply goes the other way on the accepted channel. Three packets are already listed, so a
    // count of four means that it has come.
    Send(*accepted.at(0), {9, 0});
    ASSERT_TRUE(Pump([&] { return received.size() == 4; }));
    EXPECT_EQ(receivedBy.back(), "client");
}

// A longer one used to be sent, for the receiver to refuse. The receiver's side of it is the peer tests'.
TEST_F(WChannelTest, DeliversTheLongestMessageWholeAndRefusesToSendALongerOne) {
    const auto channel = Connect(address);
    Send(*channel, Bytes(65535, 3));
    ASSERT_TRUE(Pump([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].size(), 65535U);

    // One byte beyond the longest message is refused at the call itself. The channel must stay
    // usable: the three bytes sent next arrive as the second packet, and neither end reports an
    // error.
    EXPECT_THROW(Send(*channel, Bytes(65536, 4)), InvalidOperationError);
    Send(*channel, Bytes(3, 5));
    ASSERT_TRUE(Pump([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], Bytes(3, 5));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(WChannelTest, ReportsAPeersCloseOnceAndNothingAfterItsOwnDisposal) {
    const auto channel = Connect(address);
    // Waits for both ends, because the listener may have accepted before the client knows that it
    // is connected, or the other way round.
    ASSERT_TRUE(Pump(
        [&] { return accepted.size() == 1 && std::static_pointer_cast<WChannel>(channel)->IsConnected(); }));
    accepted[0]->Dispose();
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    // Pumps a little longer, so that a second report, or one from the disposed end, would be in
    // the list before it is compared as a whole.
    PumpFor(0.1);
    EXPECT_THAT(errors, testing::ElementsAre(
                            std::pair<std::string, int>("client", ErrorCode::ERR_WebsocketPeerReset)));

    errors.clear();
    const auto second = Connect(address);
    // The first accepted channel is still in the list although it is disposed, so the second
    // connection makes two.
    ASSERT_TRUE(Pump(
        [&] { return accepted.size() == 2 && std::static_pointer_cast<WChannel>(second)->IsConnected(); }));
    second->Dispose();  // Its receive is pending: cancelling it is no error.
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    PumpFor(0.1);
    // The roles are swapped: now the client's end was disposed and keeps silent, and only the
    // server's end reports the reset.
    EXPECT_THAT(errors, testing::ElementsAre(
                            std::pair<std::string, int>("server", ErrorCode::ERR_WebsocketPeerReset)));
}

// A channel disposed while its address was being resolved used to connect and complete its handshake.
TEST_F(WChannelTest, AChannelDisposedWhileConnectingStopsThere) {
    // Takes a numeric address and a host name, since only the name has to be resolved before
    // connecting.
    for (const std::string& url : {address, fmt::format("ws://localhost:{}/", server->ListeningPort())}) {
        // Disposes the channel before any frame has been pumped, while the connection is still
        // being made.
        Connect(url)->Dispose();
        // Nothing is meant to happen, so there is no condition to wait for. A fixed time is pumped
        // instead, and then both lists must be empty.
        PumpFor(0.3, [&] {
            server->Update();
            client->Update();
        });
        EXPECT_THAT(accepted, testing::IsEmpty()) << url;
        EXPECT_THAT(errors, testing::IsEmpty()) << url;
    }
}

// A connection that failed before the caller had the channel used to go unreported.
TEST_F(WChannelTest, AConnectThatFailsAtOnceIsStillReported) {
    for (const char* url : {"not a url", "wss://127.0.0.1:1/", "ws://127.0.0.1:1/"}) {
        // Cleared in each round, so that the first entry belongs to the URL being tried.
        errors.clear();
        Connect(url);
        ASSERT_TRUE(Pump([&] { return !errors.empty(); })) << url;
        EXPECT_EQ(errors[0].second, ErrorCode::ERR_WebsocketConnectError) << url;
        // Exactly one logged error is expected for each URL. Taking them also leaves the log empty
        // for the next round.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("websocket connect error")));
    }
    // An end point without a URL is refused with an exception, not through the error callback.
    EXPECT_THROW(client->ConnectChannel(IPEndPoint{}), NotImplementedError);
}

TEST_F(WChannelTest, AListenerServesOnlyItsPathAndStopsWithItsService) {
    int served = 0;
    // This accept callback only counts. It neither keeps nor starts the channel, so `served` tells
    // how many connections were let in.
    const auto game = Component::Construct<WService>(std::vector<std::string>{"http://127.0.0.1:0/game/"},
                                                     [&](const std::shared_ptr<AChannel>&) { ++served; });
    more.push_back(game);
    const std::uint16_t port = game->ListeningPort();
    Connect(fmt::format("ws://127.0.0.1:{}/other", port));
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("websocket connect error")));
    // The path only begins with the prefix "/game/", and that is enough to be served, while
    // "/other" above was turned away.
    Connect(fmt::format("ws://127.0.0.1:{}/game/room", port));
    ASSERT_TRUE(Pump([&] { return served == 1; }));

    game->Dispose();
    // A plain socket can no longer connect, so the disposal has closed the listening port too, not
    // just the service's channels.
    EXPECT_THROW(support::RawSocket::Connect(port), std::runtime_error);
}

// Each write and each read used to wait for a frame of the main thread: 200 packets took about 400 frames.
TEST_F(WChannelTest, PacketsSentInOneFrameGoAndComeBackInAFewFramesWhateverTheirNumber) {
    // Added beside the fixture's own accept callback, so the server both records and echoes. The
    // raw pointer suffices because `accepted` holds the channel; a shared one inside the channel's
    // own callback would keep the channel alive through itself.
    server->AcceptCallback += [this](const std::shared_ptr<AChannel>& channel) {
        channel->ReadCallback += [echo = channel.get()](MemoryStream& packet) { echo->Send(packet); };
    };
    const auto channel = Connect(address);
    ASSERT_TRUE(Pump(
        [&] { return accepted.size() == 1 && std::static_pointer_cast<WChannel>(channel)->IsConnected(); }));
    received.clear();
    constexpr int kPackets = 200;
    for (int i = 0; i < kPackets; ++i) {
        Send(*channel, {111, 0, static_cast<std::uint8_t>(i)});
    }
    int frames = 0;
    // The server's end records the 200 packets as well, so only the entries of the client are
    // counted.
    ASSERT_TRUE(Pump([&] { return std::count(receivedBy.begin(), receivedBy.end(), "client") == kPackets; },
                     [&] { ++frames; }));
    RecordProperty("frames", frames);
    // 200 packets in at most 40 frames means five or more per frame on average. A frame spent on
    // each packet would fail this.
    EXPECT_LE(frames, 40);
    std::vector<Bytes> echoes;
    for (std::size_t i = 0; i < received.size(); ++i) {
        if (receivedBy[i] == "client") {
            echoes.push_back(received[i]);
        }
    }
    // Each packet carries its number in the last byte, and 0 to 199 fits there, so an echo lost,
    // doubled or out of order shows.
    for (int i = 0; i < kPackets; ++i) {
        EXPECT_EQ(echoes.at(i), (Bytes{111, 0, static_cast<std::uint8_t>(i)}));
    }
}

// Reading one message after another, a flooding peer would keep the main thread in one frame.
TEST_F(WChannelTest, AFloodingPeerIsSlowedToAShareOfEachFrameAndOthersAreStillServed) {
    const auto flood = Connect(address);
    const auto quiet = Connect(address);
    ASSERT_TRUE(Pump([&] { return accepted.size() == 2; }));
    constexpr int kPackets = 3000;
    const Bytes packet(1000, 7);
    for (int i = 0; i < kPackets; ++i) {
        Send(*flood, packet);
    }
    Send(*quiet, {111, 0, 1});
    const Bytes ping{111, 0, 1};
    std::size_t most = 0;
    int frames = 0;
    int quietFrame = -1;
    // Calls PumpUntil directly because the share of a single frame is measured: the entries from
    // `seen` on are those that this frame's two updates have added.
    ASSERT_TRUE(PumpUntil([&] { return received.size() == kPackets + 1; },
                          [&] {
                              const std::size_t seen = received.size();
                              server->Update();
                              client->Update();
                              std::size_t flooded = 0;
                              for (std::size_t i = seen; i < received.size(); ++i) {
                                  // The content tells the peers apart: the quiet one's packet has
                                  // 3 bytes, the flooding one's 1000.
                                  if (received[i] == ping) {
                                      quietFrame = frames;
                                  } else {
                                      flooded += received[i].size();
                                  }
                              }
                              // Keeps the largest share of any frame. With at most 400,000 bytes
                              // in each, the 3,000,000 bytes need at least eight frames.
                              most = std::max(most, flooded);
                              ++frames;
                          },
                          20));
    // Three megabytes do not go through in one frame, and the quiet peer does not wait for them.
    EXPECT_LE(most, 400U * 1000U);
    // The last frame has the index `frames - 1`, so the quiet packet must have come in an earlier
    // one.
    EXPECT_LT(quietFrame, frames - 1);
}

// A peer that never read made the queue grow without bound.
TEST_F(WChannelTest, APeerThatNeverReadsEndsItsChannelOnceTheUnsentBytesPassTheLimit) {
    // 262,144 bytes: four unsent packets of 60,000 stay below this, and a fifth passes it.
    server->MaxUnsentBytes = 256 * 1024;
    // A bare socket makes the handshake by hand and then never reads, so the server's sends pile
    // up.
    const support::RawSocket peer = support::RawSocket::Connect(server->ListeningPort());
    const std::string upgrade =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    peer.Send(Bytes(upgrade.begin(), upgrade.end()));
    ASSERT_TRUE(Pump([&] { return accepted.size() == 1; }));

    // Far more than the limit and what the kernel holds for the connection.
    const Bytes packet(60000, 5);
    int sent = 0;
    ASSERT_TRUE(Pump([&] { return !errors.empty(); },
                     [&] {
                         // Sends one packet per frame and stops at the first error, so that later
                         // sends cannot add to what is compared. The cap of 2000 packets, 120
                         // million bytes, ends the sending if no error comes.
                         if (errors.empty() && sent < 2000) {
                             Send(*accepted[0], packet);
                             ++sent;
                         }
                     },
                     20));
    EXPECT_THAT(errors,
                testing::ElementsAre(std::pair<std::string, int>("server", ErrorCode::ERR_SendBufferFull)));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("send buffer full")));
    // The peer's connection is gone, and what else is sent is dropped.
    Send(*accepted[0], packet);
    EXPECT_TRUE(peer.WaitClosed());
}

// Two prefixes on one port failed with "Address already in use".
TEST_F(WChannelTest, PrefixesOnOnePortShareItsListenerWhichRoutesByPath) {
    for (const char* first : {"http://127.0.0.1:{}/a/", "http://+:{}/a/"}) {
        // Both prefixes must name the same port, so it has to be known beforehand and cannot be
        // left to the system as port 0.
        const std::uint16_t port = FreePort();
        int served = 0;
        const auto shared = Component::Construct<WService>(
            std::vector<std::string>{fmt::format(fmt::runtime(first), port),
                                     fmt::format("http://127.0.0.1:{}/b/", port)},
            [&](const std::shared_ptr<AChannel>&) { ++served; });
        more.push_back(shared);
        const auto a = Connect(fmt::format("ws://127.0.0.1:{}/a/room", port));
        const auto b = Connect(fmt::format("ws://127.0.0.1:{}/b/", port));
        ASSERT_TRUE(Pump([&] { return served == 2; })) << first;
        // In the second round the list still holds the error of the first, which would end the
        // wait for the "/c/" connection at once.
        errors.clear();
        Connect(fmt::format("ws://127.0.0.1:{}/c/", port));
        ASSERT_TRUE(Pump([&] { return !errors.empty(); })) << first;
        EXPECT_EQ(errors[0].second, ErrorCode::ERR_WebsocketConnectError);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("websocket connect error")));
        a->Dispose();
        b->Dispose();
        shared->Dispose();
    }
}

// A port above 65535 was taken modulo 65536.
TEST_F(WChannelTest, APortOutOfRangeIsRefused) {
    // Cut down to 16 bits, 70000 would become 4464 and 65536 would become 0, both of which look
    // valid. The third number does not even fit in 32 bits.
    for (const char* prefix :
         {"http://127.0.0.1:70000/", "http://127.0.0.1:65536/", "http://127.0.0.1:99999999999/"}) {
        EXPECT_THROW(Component::Construct<WService>(std::vector<std::string>{prefix},
                                                    [](const std::shared_ptr<AChannel>&) {}),
                     FormatError)
            << prefix;
    }
    // On the connecting side the same mistake is not thrown but reported like any other failed
    // connect, with the port named in the log.
    Connect("ws://127.0.0.1:70000/");
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].second, ErrorCode::ERR_WebsocketConnectError);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("The port is out of range: 70000")));
}

}  // namespace
