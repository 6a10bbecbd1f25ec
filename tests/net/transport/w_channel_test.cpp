#include "net/transport/websocket/w_channel.h"

#include <gmock/gmock.h>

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
        server = Component::Construct<WService>(std::vector<std::string>{"http://127.0.0.1:0/"},
                                                [this](const std::shared_ptr<AChannel>& channel) {
                                                    accepted.push_back(channel);
                                                    Watch(*channel, "server");
                                                    channel->Start();
                                                });
        address = fmt::format("ws://127.0.0.1:{}/", server->ListeningPort());
    }

    void TearDown() override {
        client->Dispose();
        server->Dispose();
    }

    void Watch(AChannel& channel, std::string side) {
        channel.ReadCallback += [this, side](MemoryStream& packet) {
            received.emplace_back(packet.Bytes().begin(), packet.Bytes().end());
            receivedBy.push_back(side);
        };
        channel.ErrorCallback += [this, side](AChannel&, int error) { errors.emplace_back(side, error); };
    }

    std::shared_ptr<AChannel> Connect(const std::string& url) {
        auto channel = client->ConnectChannel(url);
        Watch(*channel, "client");
        return channel;
    }

    static void Send(AChannel& channel, const Bytes& packet) {
        MemoryStream& stream = channel.Stream();
        stream.Seek(0);
        stream.SetLength(0);
        stream.Write(packet);
        channel.Send(stream);
    }

    bool Pump(const std::function<bool()>& done) { return PumpUntil(done); }

    std::shared_ptr<WService> server;
    std::shared_ptr<WService> client = Component::Construct<WService>();
    std::string address;
    std::vector<std::shared_ptr<AChannel>> accepted;
    std::vector<Bytes> received;
    std::vector<std::string> receivedBy;
    std::vector<std::pair<std::string, int>> errors;
};

TEST_F(WChannelTest, SendsWhatWasQueuedBeforeTheConnectionAsSeparateMessages) {
    const auto channel = Connect(address);
    Send(*channel, {101, 0, 1});
    Send(*channel, {102, 0});
    Send(*channel, {103, 0, 7, 7});
    ASSERT_TRUE(Pump([&] { return received.size() == 3; }));
    EXPECT_THAT(received, testing::ElementsAre(Bytes{101, 0, 1}, Bytes{102, 0}, Bytes{103, 0, 7, 7}));
    EXPECT_TRUE(errors.empty());

    Send(*accepted.at(0), {9, 0});
    ASSERT_TRUE(Pump([&] { return received.size() == 4; }));
    EXPECT_EQ(receivedBy.back(), "client");
}

TEST_F(WChannelTest, DeliversTheLongestMessageWholeAndRefusesALongerOne) {
    const auto channel = Connect(address);
    // Both are sent in fragments of a few kilobytes.
    Send(*channel, Bytes(65535, 3));
    ASSERT_TRUE(Pump([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].size(), 65535U);

    Send(*channel, Bytes(65536, 4));
    ASSERT_TRUE(Pump([&] { return errors.size() == 2; }));
    EXPECT_THAT(errors, testing::UnorderedElementsAre(
                            std::pair<std::string, int>("server", ErrorCode::ERR_WebsocketMessageTooBig),
                            std::pair<std::string, int>("client", ErrorCode::ERR_WebsocketPeerReset)));
    EXPECT_EQ(received.size(), 1U);
}

TEST_F(WChannelTest, ReportsAPeersCloseOnceAndNothingAfterItsOwnDisposal) {
    const auto channel = Connect(address);
    ASSERT_TRUE(Pump(
        [&] { return accepted.size() == 1 && std::static_pointer_cast<WChannel>(channel)->IsConnected(); }));
    accepted[0]->Dispose();
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    PumpFor(0.1);
    EXPECT_THAT(errors, testing::ElementsAre(
                            std::pair<std::string, int>("client", ErrorCode::ERR_WebsocketPeerReset)));

    errors.clear();
    const auto second = Connect(address);
    ASSERT_TRUE(Pump(
        [&] { return accepted.size() == 2 && std::static_pointer_cast<WChannel>(second)->IsConnected(); }));
    second->Dispose();  // Its receive is pending: cancelling it is no error.
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    PumpFor(0.1);
    EXPECT_THAT(errors, testing::ElementsAre(
                            std::pair<std::string, int>("server", ErrorCode::ERR_WebsocketPeerReset)));
}

// A connection that failed before the caller had the channel used to go unreported.
TEST_F(WChannelTest, AConnectThatFailsAtOnceIsStillReported) {
    for (const char* url : {"not a url", "wss://127.0.0.1:1/", "ws://127.0.0.1:1/"}) {
        errors.clear();
        Connect(url);
        ASSERT_TRUE(Pump([&] { return !errors.empty(); })) << url;
        EXPECT_EQ(errors[0].second, ErrorCode::ERR_WebsocketConnectError) << url;
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("websocket connect error")));
    }
    EXPECT_THROW(client->ConnectChannel(IPEndPoint{}), NotImplementedError);
}

TEST_F(WChannelTest, AListenerServesOnlyItsPathAndStopsWithItsService) {
    int served = 0;
    const auto game = Component::Construct<WService>(std::vector<std::string>{"http://127.0.0.1:0/game/"},
                                                     [&](const std::shared_ptr<AChannel>&) { ++served; });
    const std::uint16_t port = game->ListeningPort();
    Connect(fmt::format("ws://127.0.0.1:{}/other", port));
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("websocket connect error")));
    Connect(fmt::format("ws://127.0.0.1:{}/game/room", port));
    ASSERT_TRUE(Pump([&] { return served == 1; }));

    game->Dispose();
    EXPECT_THROW(support::RawSocket::Connect(port), std::runtime_error);
}

}  // namespace
