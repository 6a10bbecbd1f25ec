/*
 * Tests calls, sends and packet handling of `Session` over loopback sockets, with both ends in one
 * process. Some tests talk to the echo server that `Listen` starts; others accept the connection
 * as a raw socket and write the answers by hand, which allows wrong, late or damaged ones. `Await`
 * starts waiting for a call and records the end in an `Outcome`, while `Pump` runs frames until a
 * condition holds. Network progress needs those frames, but disposing a session fails its calls at
 * once.
 */
#include "net/session/session.h"

#include <gmock/gmock.h>

#include <limits>

#include "net/config/error_code.h"
#include "net/config/rpc_exception.h"
#include "net/framing/memory_stream.h"
#include "net/messages/message_codec.h"
#include "net/messages/opcodes.h"
#include "net/messages/outer_messages.h"
#include "net/messages/protobuf_helper.h"
#include "net/session/session_fixture.h"

namespace {

using namespace OrvModel;
using support::RawSocket;
using Response = std::shared_ptr<IResponse>;
using Bytes = std::vector<std::uint8_t>;

/// A message that is in no opcode table.
struct Unlisted final : ProtoMessage<Unlisted, IMessage> {
    static constexpr auto Fields() { return std::tuple(); }
};

/// What a call came to: its response or its failure.
struct Outcome {
    // Tells a call that is still pending from one that has ended; the other members mean nothing
    // until it is set.
    bool done = false;
    Response response;
    std::string error;
    // Keeps the exception itself, so that a test can rethrow it and check its type as well as its
    // text.
    std::exception_ptr failure;
};

// Runs detached and writes through the pointer, so `outcome` must stay at its address until the
// call ends. The task is a parameter by value and so lives in the coroutine's own frame.
OrvVoid Await(OrvTask<Response> task, Outcome* outcome) {
    try {
        outcome->response = co_await task;
    } catch (const std::exception& error) {
        outcome->error = error.what();
        outcome->failure = std::current_exception();
    }
    // Set last, after a response or a failure alike. A call that is never resumed doesn't get
    // here.
    outcome->done = true;
}

Bytes Packet(std::uint16_t opcode, const IProtoMessage& message) {
    return support::Frame(2, opcode, ProtobufHelper::ToBytes(message));
}

class SessionCallTest : public support::SessionTest {
protected:
    /// A session on a raw peer that this test plays by hand.
    Ref<Session> ConnectToRawPeer() {
        Ref<Session> session = client->Create(fmt::format("127.0.0.1:{}", listener.Port()));
        // Holds the latest connection made through this method. A test that needs a second one
        // accepts it from `listener` itself, or this socket would be replaced.
        peer = listener.Accept();
        return session;
    }

    RawSocket listener = RawSocket::Listen();
    RawSocket peer;
};

TEST_F(SessionCallTest, CallsAreAnsweredOverTcpAndNumberedAcrossSessions) {
    const std::string address = Listen();
    const Ref<Session> first = client->Create(address);
    const Ref<Session> second = client->Create(address);
    C2R_Ping ping;
    Outcome a;
    Await(first->Call(ping), &a);
    // `Call` writes the id into the request before it returns, so it can be read at once and must
    // be saved before `ping` is used again.
    const int firstId = ping.RpcId;
    Outcome b;
    Await(second->Call(ping), &b);
    // One counter serves all sessions, so the call on the second session gets the next number.
    EXPECT_EQ(ping.RpcId, firstId + 1);
    ASSERT_TRUE(Pump([&] { return a.done && b.done; }));
    ASSERT_TRUE(a.response && b.response) << a.error << b.error;
    EXPECT_EQ(a.response->RpcId, firstId);
    EXPECT_EQ(b.response->RpcId, firstId + 1);
    EXPECT_NE(dynamic_cast<R2C_Ping*>(a.response.get()), nullptr);
    EXPECT_EQ(server->Count(), 2);
}

// Two answers of one class used to share the opcode's one decoded object, so the first was overwritten.
TEST_F(SessionCallTest, EachCallGetsItsOwnResponse) {
    const Ref<Session> session = client->Create(Listen());
    C2M_TestRequest request;
    // Sized at the start, because `Await` keeps pointers to the elements and a growing vector
    // would move them.
    std::vector<Outcome> outcomes(2);
    request.Request = "first";
    Await(session->Call(request), &outcomes[0]);
    // Changed while the first call is still pending: the first answer can only say "first" if the
    // request was encoded inside `Call`.
    request.Request = "second";
    Await(session->Call(request), &outcomes[1]);
    ASSERT_TRUE(Pump([&] { return outcomes[0].done && outcomes[1].done; }));
    EXPECT_EQ(std::dynamic_pointer_cast<M2C_TestResponse>(outcomes[0].response)->Response, "first");
    EXPECT_EQ(std::dynamic_pointer_cast<M2C_TestResponse>(outcomes[1].response)->Response, "second");
}

TEST_F(SessionCallTest, TheErrorOfAResponseDecidesWhetherACallFails) {
    const Ref<Session> session = ConnectToRawPeer();
    for (const int error : {0, 1, 200000, 200001, -1}) {
        C2M_Reload request;
        Outcome strict;
        Outcome lenient;
        Await(session->Call(request), &strict);
        // The next call puts its own id into the same request.
        const int strictId = request.RpcId;
        Await(session->CallWithoutException(request), &lenient);
        // Both calls get the same error code, so any difference in how they end comes from the way
        // they were called.
        for (const int rpcId : {strictId, request.RpcId}) {
            M2C_Reload response;
            response.RpcId = rpcId;
            response.Error = error;
            peer.Send(Packet(OuterOpcode::M2C_Reload, response));
        }
        ASSERT_TRUE(Pump([&] { return strict.done && lenient.done; })) << error;
        // The rule is asked from `ErrorCode` rather than repeated here. Where it says no, the
        // strict call must succeed and leave `error` empty.
        const bool fails = ErrorCode::IsRpcNeedThrowException(error);
        EXPECT_EQ(strict.error, fails ? fmt::format("Rpc Error: OrvModel::C2M_Reload {}", error) : "")
            << error;
        ASSERT_TRUE(lenient.response) << error;
        EXPECT_EQ(lenient.response->Error, error);
    }
}

// An answer of another class under a call's id used to reach the caller, whose cast then failed.
TEST_F(SessionCallTest, AnAnswerOfAnotherClassFailsTheCallAndTheSessionGoesOn) {
    const Ref<Session> session = ConnectToRawPeer();
    C2M_TestRequest request;
    C2R_Ping ping;
    Outcome strict;
    Outcome lenient;
    Await(session->Call(request), &strict);
    Await(session->CallWithoutException(ping), &lenient);
    // The two answers are swapped: each carries the id of one call and the class that belongs to
    // the other.
    R2C_Ping wrongForRequest;
    wrongForRequest.RpcId = request.RpcId;
    peer.Send(Packet(OuterOpcode::R2C_Ping, wrongForRequest));
    M2C_TestResponse wrongForPing;
    wrongForPing.RpcId = ping.RpcId;
    wrongForPing.Response = "not a pong";
    peer.Send(Packet(OuterOpcode::M2C_TestResponse, wrongForPing));
    ASSERT_TRUE(Pump([&] { return strict.done && lenient.done; }));
    EXPECT_FALSE(strict.response);
    ASSERT_TRUE(strict.failure);
    try {
        std::rethrow_exception(strict.failure);
    } catch (const RpcException& error) {
        EXPECT_EQ(error.Error(), ErrorCode::ERR_RpcWrongResponse);
        // The message names the request, the class that came and the class that was expected.
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("OrvModel::C2M_TestRequest"),
                                                 testing::HasSubstr("OrvModel::R2C_Ping"),
                                                 testing::HasSubstr("OrvModel::M2C_TestResponse")));
    } catch (...) {
        ADD_FAILURE() << "not an RpcException: " << strict.error;
    }
    // `CallWithoutException` hands over error codes in the response, but an answer of the wrong
    // class still fails it.
    EXPECT_FALSE(lenient.response);
    EXPECT_THAT(lenient.error, testing::AllOf(testing::HasSubstr("OrvModel::M2C_TestResponse"),
                                              testing::HasSubstr("OrvModel::R2C_Ping")));
    // Both failed calls must be gone from the pending list, or a later answer could find them
    // again.
    EXPECT_EQ(session->PendingCallCount(), 0U);

    // The session goes on: the right answer completes the next call.
    C2R_Ping next;
    Outcome answered;
    Await(session->Call(next), &answered);
    R2C_Ping pong;
    pong.RpcId = next.RpcId;
    peer.Send(Packet(OuterOpcode::R2C_Ping, pong));
    ASSERT_TRUE(Pump([&] { return answered.done; }));
    ASSERT_TRUE(answered.response);
    EXPECT_NE(std::dynamic_pointer_cast<R2C_Ping>(answered.response), nullptr);
}

TEST_F(SessionCallTest, AnAnswerToACancelledCallIsReportedAndDropped) {
    const Ref<Session> session = ConnectToRawPeer();
    CancellationTokenSource cancel;
    C2R_Ping ping;
    Outcome outcome;
    Await(session->Call(ping, cancel.Token()), &outcome);
    // Cancelling removes the call at once but doesn't resume the waiting routine, which is why
    // `done` is still false at the end.
    cancel.Cancel();
    EXPECT_EQ(session->PendingCallCount(), 0U);
    R2C_Ping response;
    // The peer knows nothing of the cancelling and answers under the old id.
    response.RpcId = ping.RpcId;
    peer.Send(Packet(OuterOpcode::R2C_Ping, response));
    std::vector<std::string> errors;
    ASSERT_TRUE(Pump([&] {
        // The condition keeps what it took from the log, so the check after the loop sees the same
        // errors.
        errors = log.TakeErrors();
        return !errors.empty();
    }));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("not found rpc, response message: ")));
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(session);
}

// A call pending on a session closed without an error used to complete as if it had been answered.
TEST_F(SessionCallTest, PendingCallsFailInOrderWhenTheSessionCloses) {
    const Ref<Session> session = ConnectToRawPeer();
    C2R_Ping ping;
    std::vector<Outcome> outcomes(3);
    std::vector<int> order;
    Await(session->Call(ping), &outcomes[0]);
    Await(session->CallWithoutException(ping), &outcomes[1]);
    Await(session->Call(ping), &outcomes[2]);
    session->Dispose();
    // A second `Dispose` must do nothing.
    session->Dispose();
    for (const Outcome& outcome : outcomes) {
        // No frame has run since `Dispose`, so the calls were failed inside it.
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(outcome.error, "session close, errorcode: 0 ");
    }
    EXPECT_EQ(client->Count(), 0);
    EXPECT_TRUE(peer.WaitClosed());
}

TEST_F(SessionCallTest, ACallPendingWhenThePeerGoesFailsWithTheSocketError) {
    const Ref<Session> session = ConnectToRawPeer();
    C2R_Ping ping;
    Outcome outcome;
    Await(session->Call(ping), &outcome);
    peer.Close();
    ASSERT_TRUE(Pump([&] { return outcome.done; }));
    EXPECT_EQ(outcome.error, "Rpc Error: OrvModel::C2R_Ping 102008");
    // The `Ref` turns false once its session is disposed, here without any call to `Dispose` by
    // the test.
    EXPECT_FALSE(session);
    EXPECT_EQ(client->Count(), 0);
}

/// A routine that, when its call fails, connects again at once.
OrvVoid CallAndReconnect(Ref<Session> session, Ref<NetOuterComponent> network, std::string address,
                         Ref<Session>* fresh) {
    // The frame outlives the statement that started it, so the sessions and the address are taken
    // by value. Only `fresh` points outside and must stay valid until the call ends.
    C2R_Ping ping;
    try {
        auto task = session->Call(ping);
        co_await task;
    } catch (const std::exception&) {
        *fresh = network->Create(address);
    }
}

// A failed send used to leave its call behind; a routine that reconnected inside a failing call could be
// handed the session that was still being disposed.
TEST_F(SessionCallTest, FailedCallsLeaveNothingBehindAndAReconnectGetsAFreshSession) {
    const std::string address = Listen();
    const Ref<Session> session = client->Create(address);
    C2M_TestRequest tooLong;
    // A packet's length field has two bytes and ends at 65535, so 70000 characters can't be sent.
    tooLong.Request = std::string(70000, 'x');
    // Nothing is awaited here: the exception must come out of `Call` itself, and the call it had
    // begun must not stay pending.
    EXPECT_ANY_THROW(session->Call(tooLong));
    EXPECT_EQ(session->PendingCallCount(), 0U);

    std::int64_t disposedId = 0;
    // The callback must still see the session's own id, so it is compared with the one saved
    // before disposal.
    session->AddComponent<SessionCallbackComponent>()->DisposeCallback = [&](Session& closing) {
        disposedId = closing.Id;
    };
    const std::int64_t oldId = session->Id;
    Ref<Session> fresh;
    CallAndReconnect(session, client, address, &fresh);
    // Fails the pending call, which resumes the routine, and its catch block connects again before
    // `Dispose` returns. `fresh` is therefore set without a frame being run.
    session->Dispose();
    EXPECT_EQ(disposedId, oldId);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->Id, oldId);
    // The new session must be findable under its own id, not removed along with the old one.
    EXPECT_EQ(client->Get(fresh->Id), fresh);
    C2R_Ping ping;
    Outcome outcome;
    Await(fresh->Call(ping), &outcome);
    ASSERT_TRUE(Pump([&] { return outcome.done; }));
    EXPECT_TRUE(outcome.response) << outcome.error;
}

TEST_F(SessionCallTest, AnUndecodablePacketEndsOnlyItsSession) {
    const Ref<Session> bad = ConnectToRawPeer();
    RawSocket otherPeer;
    const Ref<Session> good = client->Create(fmt::format("127.0.0.1:{}", listener.Port()));
    // Accepted into a socket of its own, so `peer` still belongs to the bad session.
    otherPeer = listener.Accept();
    peer.Send(support::Frame(2, OuterOpcode::M2C_TestResponse, {0x0A, 5, 1}));  // A string cut short.
    ASSERT_TRUE(Pump([&] { return !bad; }));
    // The space after the number keeps a longer opcode such as 1020 from matching.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("opcode: 102 ")));
    EXPECT_TRUE(good);

    const Ref<Session> unknown = client->Create(fmt::format("127.0.0.1:{}", listener.Port()));
    const RawSocket unknownPeer = listener.Accept();
    unknownPeer.Send(support::Frame(2, 999, {}));
    ASSERT_TRUE(Pump([&] { return !unknown; }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("opcode: 999 ")));
    EXPECT_TRUE(good);
    // Three sessions were made and two ended; only the good one is left.
    EXPECT_EQ(client->Count(), 1);
}

TEST_F(SessionCallTest, HotUpdateMessagesGoUndecodedToTheSessionsCallback) {
    const Ref<Session> session = ConnectToRawPeer();
    std::vector<std::pair<std::uint16_t, Bytes>> seen;
    session->AddComponent<SessionCallbackComponent>()->MessageCallback = [&](Session&, std::uint16_t opcode,
                                                                             MemoryStream& stream) {
        // What remains of the stream is the body without the opcode. It is copied out, as the
        // stream is only lent to the callback.
        seen.emplace_back(opcode, Bytes(stream.Remaining().begin(), stream.Remaining().end()));
    };
    // FF FE would be a varint cut short to a decoder, so its arrival unchanged shows that none
    // ran.
    peer.Send(support::Frame(2, 10001, {0xFF, 0xFE}));
    ASSERT_TRUE(Pump([&] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].first, 10001);
    EXPECT_EQ(seen[0].second, (Bytes{0xFF, 0xFE}));
}

// A hot-update packet without a callback to take it, or whose callback threw, used to end its session.
TEST_F(SessionCallTest, AHotUpdatePacketThatFindsNoCallbackOrAFailingOneIsLoggedAndTheSessionGoesOn) {
    const Ref<Session> session = ConnectToRawPeer();
    int calls = 0;
    // The round without a callback must come first, because the component added in the second
    // stays on the session.
    for (const bool withCallback : {false, true}) {
        if (withCallback) {
            session->AddComponent<SessionCallbackComponent>()->MessageCallback = [&](Session&, std::uint16_t,
                                                                                     MemoryStream&) {
                ++calls;
                throw std::runtime_error("hot update failed");
            };
        }
        peer.Send(support::Frame(2, 10002, {1}));
        std::vector<std::string> errors;
        ASSERT_TRUE(Pump([&] {
            errors = log.TakeErrors();
            return !errors.empty();
        })) << withCallback;
        // Each round must log exactly one error: the component's name when there is none to call,
        // or the text of the callback's exception.
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(
                                withCallback ? "hot update failed" : "SessionCallbackComponent")));
        R2C_Ping pong;
        C2R_Ping ping;
        Outcome outcome;
        // A full call after the error shows that the session still sends and receives.
        Await(session->Call(ping), &outcome);
        pong.RpcId = ping.RpcId;
        peer.Send(Packet(OuterOpcode::R2C_Ping, pong));
        ASSERT_TRUE(Pump([&] { return outcome.done; })) << withCallback;
        EXPECT_TRUE(outcome.response) << outcome.error;
    }
    EXPECT_EQ(calls, 1);
}

// A hot-update callback that sent before it read its packet used to find the packet overwritten.
TEST_F(SessionCallTest, AHotUpdateCallbackMayReplyBeforeItReadsItsPacket) {
    const Ref<Session> session = ConnectToRawPeer();
    Bytes body;
    session->AddComponent<SessionCallbackComponent>()->MessageCallback = [&](Session& self, std::uint16_t,
                                                                             MemoryStream& stream) {
        C2M_TestRequest reply;
        // Far longer than the three bytes that came in, so a buffer shared between sending and
        // receiving would show up as a changed body.
        reply.Request = std::string(300, 'r');
        self.Send(reply);
        body.assign(stream.Remaining().begin(), stream.Remaining().end());
    };
    peer.Send(support::Frame(2, 10001, {0xFF, 0xFE, 0xFD}));
    ASSERT_TRUE(Pump([&] { return !body.empty(); }));
    EXPECT_EQ(body, (Bytes{0xFF, 0xFE, 0xFD}));
}

TEST_F(SessionCallTest, CallIdsWrapWithoutEverUsingZero) {
    const Ref<Session> session = ConnectToRawPeer();
    C2R_Ping ping;
    std::vector<std::int32_t> ids;
    std::vector<Outcome> outcomes(4);
    for (const std::int32_t last : {std::numeric_limits<std::int32_t>::max(), -2}) {
        // Holds the last id given out. From the maximum, the next two are the minimum and the one
        // above it; from -2 they are -1 and then 1, as 0 is passed over.
        Session::RpcId = last;
        for (int i = 0; i < 2; ++i) {
            // `ids` grows only after the call, so its size is the index of the next free outcome,
            // 0 to 3.
            Await(session->Call(ping), &outcomes[ids.size()]);
            ids.push_back(ping.RpcId);
        }
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::min() + 1, -1, 1}));
    // The counter is static and would carry its value into later tests.
    Session::RpcId = 0;
    session->Dispose();  // The calls fail while their outcomes are still here.
}

/// Calls on the first session; when that call fails, sends on the second.
OrvVoid SendOnASiblingWhenTheCallFails(Ref<Session> first, Ref<Session> second, std::string* error) {
    C2R_Ping ping;
    try {
        auto call = first->Call(ping);
        co_await call;
    } catch (const std::exception&) {
        try {
            C2R_Ping again;
            // Runs while the first session is being disposed, as the failing call resumes the
            // routine from there.
            second->Send(again);
        } catch (const std::exception& failure) {
            *error = failure.what();
        }
    }
}

// A routine resumed while the network component was being disposed used to send through its null pointer.
TEST_F(SessionCallTest, ASendOnASiblingWhileTheNetworkIsDisposedFailsAsOnADisposedSession) {
    const std::string address = Listen();
    const Ref<Session> first = client->Create(address);
    const Ref<Session> second = client->Create(address);
    std::string error;
    // The two routines are crossed, so whichever session is disposed first, one of them sends on a
    // sibling while the network is going down.
    SendOnASiblingWhenTheCallFails(first, second, &error);
    SendOnASiblingWhenTheCallFails(second, first, &error);
    client->Dispose();
    EXPECT_EQ(error, "session已经被Dispose了");
}

// The password of a reload request used to be logged as it was.
TEST_F(SessionCallTest, LogsMessagesButNeverAPasswordOrAPing) {
    const Ref<Session> session = client->Create(Listen());
    C2M_Reload reload;
    reload.Account = "operator";
    reload.Password = "hunter2-secret";
    session->Send(reload);
    C2R_Ping ping;
    Outcome outcome;
    Await(session->Call(ping), &outcome);
    // The ping follows the reload on the same connection, so once it is answered the server has
    // already dealt with the reload.
    ASSERT_TRUE(Pump([&] { return outcome.done; }));
    const std::vector<std::string> errors = log.TakeErrors();  // No handler for the reload on the server.
    ASSERT_EQ(errors.size(), 1U);
    const std::vector<std::string> lines = log.Lines();
    // Shows that the reload was logged at all. The checks with `Each` below would also pass on an
    // empty log.
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("operator")));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("hunter2"))));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("C2R_Ping"))));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("R2C_Ping"))));
}

// A message was logged whole: one answer of 64 KiB made 2.37 MB of log.
TEST_F(SessionCallTest, ALoggedMessageIsCutToABoundedLength) {
    const Ref<Session> session = ConnectToRawPeer();
    C2G_EnterMap request;
    Outcome outcome;
    Await(session->Call(request), &outcome);
    G2C_EnterMap answer;
    answer.RpcId = request.RpcId;
    // An empty unit takes two bytes, a tag and a zero length, so 32000 of them make 64000 bytes
    // and nearly fill a packet.
    for (int i = 0; i < 32000; ++i) {
        answer.Units.push_back(std::make_unique<UnitInfo>());
    }
    const Bytes packet = Packet(OuterOpcode::G2C_EnterMap, answer);
    // Two length bytes and at most 65535 bytes that they count.
    ASSERT_LE(packet.size(), 65537U);
    peer.Send(packet);
    ASSERT_TRUE(Pump([&] { return outcome.done; }));
    ASSERT_TRUE(outcome.response);
    // Only the log line is cut; the caller gets all the units.
    EXPECT_EQ(std::static_pointer_cast<G2C_EnterMap>(outcome.response)->Units.size(), 32000U);
    const std::vector<std::string> lines = log.Lines();
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr("<G2C_EnterMap>"),
                                                        testing::HasSubstr("more bytes left out"))));
    EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Lt(600U))));
}

TEST_F(SessionCallTest, SendsAMessageWithoutAnOpcodeUnderOpcodeZero) {
    const Ref<Session> session = ConnectToRawPeer();
    G2C_Test listed;
    session->Send(listed);
    Unlisted unlisted;
    session->Send(unlisted);
    EXPECT_EQ(peer.Receive(4, 0.05).size(), 0U);  // Sent by the next frame.
    RunFrames(1);
    // Two packets in a row, each a length of 2 that covers just the opcode, low byte first: 113
    // for the listed message and 0 for the unlisted one. Neither has a body.
    EXPECT_EQ(peer.Receive(8), (Bytes{2, 0, 113, 0, 2, 0, 0, 0}));
}

TEST_F(SessionCallTest, KcpHasNoTransportAndSaysSo) {
    const Ref<NetOuterComponent> kcp = AddNetwork<support::ServerSide>(NetworkProtocol::KCP);
    // The component is still created without a service. Only `Create` fails, and `Update` at the
    // end must cope with the null service.
    EXPECT_EQ(kcp->Service, nullptr);
    try {
        kcp->Create("127.0.0.1:1");
        ADD_FAILURE();
    } catch (const NotSupportedError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("KCP"));
    }
    kcp->Update();
}

TEST_F(SessionCallTest, AListenerThatCannotBindSaysWhere) {
    // Ports end at 65535, so this address can't be bound. The failure is logged with the address
    // and doesn't leave `AddNetwork` as an exception.
    AddNetwork<support::ServerSide>(std::string("127.0.0.1:99999"), NetworkProtocol::TCP);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("NetworkComponent Awake Error 127.0.0.1:99999")));
}

class WebSocketSessionTest : public support::SessionTest {
protected:
    void SetUp() override {
        support::SessionTest::SetUp();
        webClient = AddNetwork<WebClientSide>(NetworkProtocol::WebSocket);
    }

    // `SetUp` can name this class above its declaration because member function bodies see the
    // whole class.
    class WebClientSide : public Entity {};
    Ref<NetOuterComponent> webClient;
};

TEST_F(WebSocketSessionTest, CallsAreAnsweredOverAWebSocket) {
    EXPECT_EQ(webClient->Protocol, NetworkProtocol::WebSocket);
    const Ref<Session> session = webClient->Create(Listen(NetworkProtocol::WebSocket));
    C2M_TestRequest request;
    request.Request = "over the web";
    Outcome outcome;
    Await(session->Call(request), &outcome);
    ASSERT_TRUE(Pump([&] { return outcome.done; }));
    ASSERT_TRUE(outcome.response) << outcome.error;
    EXPECT_EQ(std::dynamic_pointer_cast<M2C_TestResponse>(outcome.response)->Response, "over the web");
}

// A message shorter than an opcode used to be read past its end.
TEST_F(WebSocketSessionTest, AMessageShorterThanAnOpcodeEndsTheSession) {
    const std::string address = Listen(NetworkProtocol::WebSocket);
    const Ref<Session> session = webClient->Create(address);
    C2R_Ping ping;
    Outcome outcome;
    Await(session->Call(ping), &outcome);
    // The answered ping shows that the connection is open and the server has its session; without
    // that, a count of 0 below could mean that it had not connected yet.
    ASSERT_TRUE(Pump([&] { return outcome.done && server->Count() == 1; }));
    MemoryStream shortPacket;
    // One byte, where an opcode takes two. Sending a stream adds no opcode of its own.
    shortPacket.Write(Bytes{7});
    session->Send(shortPacket);
    ASSERT_TRUE(Pump([&] { return server->Count() == 0; }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("packet shorter than an opcode")));
    // The server ended its session, and the client's must follow when the connection closes.
    ASSERT_TRUE(Pump([&] { return !session; }));
}

// A connection that fails before the session subscribed used to leave the session waiting for ever.
TEST_F(WebSocketSessionTest, AFailedConnectionEndsItsSession) {
    const Ref<Session> session = webClient->Create("ws://127.0.0.1:1/");
    C2R_Ping ping;
    Outcome outcome;
    // The call is made before the failure is known, so it must be failed later by the session's
    // end.
    Await(session->Call(ping), &outcome);
    ASSERT_TRUE(Pump([&] { return outcome.done; }));
    EXPECT_EQ(outcome.error, "Rpc Error: OrvModel::C2R_Ping 103004");
    EXPECT_EQ(webClient->Count(), 0);
    // Takes the errors that the failed connection logged; their text isn't checked here.
    log.TakeErrors();
}

}  // namespace
