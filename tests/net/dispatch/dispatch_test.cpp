#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "net/dispatch/i_message_dispatcher.h"
#include "net/dispatch/message_attribute.h"
#include "net/dispatch/message_dispatcher_component.h"
#include "net/dispatch/opcode_type_component.h"
#include "net/messages/error_response.h"
#include "net/messages/opcodes.h"
#include "net/messages/outer_messages.h"
#include "net/registration.h"
#include "net/session/session.h"
#include "support/core_test.h"

namespace OrvModel::dispatch_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string>& Calls() {
    return engine::PerRun<std::vector<std::string>>();
}

/// Handlers that write down what reached them, in the order in which they ran.
template <int N>
class Recorder : public IMHandler {
public:
    OrvVoid Handle(Ref<Session> /*session*/, std::shared_ptr<IProtoMessage> message) override {
        Calls().push_back("recorder " + std::to_string(N) + ": " + message->ToString());
        co_return;
    }
    const std::type_info& GetMessageType() const override { return typeid(C2R_Ping); }
};

/// Fails before its routine begins.
class FailsToStart : public IMHandler {
public:
    OrvVoid Handle(Ref<Session> /*session*/, std::shared_ptr<IProtoMessage> /*message*/) override {
        throw std::runtime_error("cannot start");
    }
    const std::type_info& GetMessageType() const override { return typeid(C2R_Ping); }
};

class PingHandler : public AMHandler<C2R_Ping> {
protected:
    OrvTask<> Run(Ref<Session> /*session*/, std::shared_ptr<C2R_Ping> message) override {
        Calls().push_back("ping " + std::to_string(message->RpcId));
        co_return;
    }
};

/// Fails in its routine, after the message was taken.
class FailingPingHandler : public AMHandler<C2R_Ping> {
protected:
    OrvTask<> Run(Ref<Session> session, std::shared_ptr<C2R_Ping> message) override {
        Calls().push_back("failing ping " + std::to_string(message->RpcId) + (session ? " live" : " gone"));
        throw std::runtime_error("the handler failed");
        co_return;
    }
};

/// Waits for the test's signal before it finishes, and fails then when told to.
class WaitingPingHandler : public AMHandler<C2R_Ping> {
public:
    OrvTaskCompletionSource<> signal;
    bool failAfterWaiting = false;

protected:
    OrvTask<> Run(Ref<Session> /*session*/, std::shared_ptr<C2R_Ping> message) override {
        const std::int32_t rpcId = message->RpcId;
        co_await signal.Task();
        Calls().push_back("waited ping " + std::to_string(rpcId));
        if (failAfterWaiting) {
            throw std::runtime_error("the handler failed after waiting");
        }
    }
};

/// Its message is not in the opcode table.
class ErrorResponseHandler : public AMHandler<ErrorResponse> {
protected:
    OrvTask<> Run(Ref<Session>, std::shared_ptr<ErrorResponse>) override { co_return; }
};

struct NotAHandler {};

class Dispatch : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        RegisterNet(module);
        module.Add<Recorder<1>>(MessageHandlerAttribute());
        module.Add<NotAHandler>(MessageHandlerAttribute(AppType::Gate));
        module.Add<FailsToStart>(MessageHandlerAttribute());
        module.Add<ErrorResponseHandler>(MessageHandlerAttribute());
        module.Add<Recorder<2>>(MessageHandlerAttribute());
        module.Add<PingHandler>(MessageHandlerAttribute());
    }

    void SetUp() override {
        CoreTest::SetUp();
        opcodes = Game::Scene().AddComponent<OpcodeTypeComponent>();
        dispatcher = Game::Scene().AddComponent<MessageDispatcherComponent>();
        loadErrors = log.TakeErrors();
    }

    std::shared_ptr<C2R_Ping> Ping(int rpcId) {
        auto ping = std::make_shared<C2R_Ping>();
        ping->RpcId = rpcId;
        return ping;
    }

    Ref<OpcodeTypeComponent> opcodes;
    Ref<MessageDispatcherComponent> dispatcher;
    /// What the dispatcher's awake step logged.
    std::vector<std::string> loadErrors;
};

TEST_F(Dispatch, TheOpcodeTableKnowsAllFifteenBothWays) {
    const std::pair<std::uint16_t, std::type_index> expected[] = {
        {101, typeid(C2M_TestRequest)},
        {102, typeid(M2C_TestResponse)},
        {103, typeid(Actor_TransferRequest)},
        {104, typeid(Actor_TransferResponse)},
        {105, typeid(C2G_EnterMap)},
        {106, typeid(G2C_EnterMap)},
        {107, typeid(UnitInfo)},
        {108, typeid(M2C_CreateUnits)},
        {109, typeid(Frame_ClickMap)},
        {110, typeid(M2C_PathfindingResult)},
        {111, typeid(C2R_Ping)},
        {112, typeid(R2C_Ping)},
        {113, typeid(G2C_Test)},
        {114, typeid(C2M_Reload)},
        {115, typeid(M2C_Reload)},
    };
    for (const auto& [opcode, type] : expected) {
        EXPECT_EQ(opcodes->GetOpcode(type), opcode);
        EXPECT_EQ(opcodes->GetType(opcode), type);
        const IProtoMessage& prototype = *opcodes->GetInstance(opcode);
        EXPECT_EQ(std::type_index(typeid(prototype)), type);
    }
    EXPECT_EQ(opcodes->GetOpcode<ErrorResponse>(), 0);
    EXPECT_EQ(opcodes->GetType(999), std::nullopt);
    EXPECT_THROW(opcodes->GetInstance(999), std::out_of_range);
    EXPECT_THROW(opcodes->GetInstance(0), std::out_of_range);
}

TEST_F(Dispatch, ALoadMakesNewPrototypes) {
    const std::shared_ptr<IProtoMessage> before = opcodes->GetInstance(OuterOpcode::C2R_Ping);
    opcodes->Load();
    EXPECT_NE(opcodes->GetInstance(OuterOpcode::C2R_Ping), before);
    EXPECT_EQ(opcodes->GetOpcode<C2R_Ping>(), OuterOpcode::C2R_Ping);
}

TEST_F(Dispatch, LoadingLogsTheClassesThatCannotHandleAnything) {
    EXPECT_THAT(loadErrors, ElementsAre(HasSubstr("message handle NotAHandler 需要继承 IMHandler"),
                                        HasSubstr("消息opcode为0: ErrorResponse")));
    dispatcher->Load();
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(Dispatch, EveryHandlerOfTheOpcodeRunsInOrderEvenWhenOneFailsToStart) {
    OuterMessageDispatcher().Dispatch(nullptr, OuterOpcode::C2R_Ping, Ping(5));
    EXPECT_THAT(Calls(), ElementsAre(R"(recorder 1: {"RpcId":5})", R"(recorder 2: {"RpcId":5})"));
    // The one that failed to start, and the typed one, which sees that its session is gone.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("cannot start"), HasSubstr(R"(session disconnect {"RpcId":5})")));

    // A load makes the handlers anew, once each.
    Calls().clear();
    dispatcher->Load();
    log.TakeErrors();
    dispatcher->Handle(nullptr, {OuterOpcode::C2R_Ping, Ping(6)});
    EXPECT_EQ(Calls().size(), 2u);
    log.TakeErrors();
}

TEST_F(Dispatch, AMessageWithoutHandlersIsLoggedOnceAndItsPasswordMasked) {
    auto reload = std::make_shared<C2M_Reload>();
    reload->Account = "owner";
    reload->Password = "hunter2";
    dispatcher->Handle(nullptr, {OuterOpcode::C2M_Reload, reload});
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("消息没有处理: 114 {")));
    EXPECT_THAT(errors[0], Not(HasSubstr("hunter2")));
    EXPECT_THAT(errors[0], HasSubstr(R"("Account":"owner")"));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Dispatch, ATypedHandlerRefusesAMessageOfAnotherClass) {
    PingHandler handler;
    IMHandler& asInterface = handler;
    asInterface.Handle(nullptr, std::make_shared<R2C_Ping>()).Coroutine();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("消息类型转换错误: R2C_Ping to C2R_Ping")));
    EXPECT_EQ(asInterface.GetMessageType(), typeid(C2R_Ping));
}

TEST_F(Dispatch, ATypedHandlerRunsForALiveSessionOnly) {
    const std::shared_ptr<Session> session = ComponentFactory::Create<Session>(FromPool::No);
    PingHandler ping;
    FailingPingHandler failing;
    ping.Handle(session, Ping(8)).Coroutine();
    failing.Handle(session, Ping(9)).Coroutine();
    EXPECT_THAT(Calls(), ElementsAre("ping 8", "failing ping 9 live"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the handler failed")));

    const Ref<Session> kept = session;
    session->Dispose();
    ping.Handle(kept, Ping(10)).Coroutine();
    EXPECT_THAT(Calls(), ElementsAre("ping 8", "failing ping 9 live"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"(session disconnect {"RpcId":10})")));
}

TEST_F(Dispatch, ATypedHandlerThatWaitsFinishesLaterAndItsLaterFailureIsLogged) {
    const std::shared_ptr<Session> session = ComponentFactory::Create<Session>(FromPool::No);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        Calls().clear();
        WaitingPingHandler handler;
        handler.failAfterWaiting = fails;
        handler.Handle(session, Ping(11)).Coroutine();
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_THAT(log.TakeErrors(), IsEmpty());

        handler.signal.TrySetResult();
        EXPECT_THAT(Calls(), ElementsAre("waited ping 11"));
        if (fails) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the handler failed after waiting")));
        } else {
            EXPECT_THAT(log.TakeErrors(), IsEmpty());
        }
    }
}

TEST_F(Dispatch, AProxyRunsItsActionAndLogsItsFailure) {
    MessageProxy proxy(typeid(C2R_Ping), [](Ref<Session> session, std::shared_ptr<IProtoMessage> message) {
        Calls().push_back("proxy " + message->ToString() + (session ? " live" : " gone"));
        throw std::runtime_error("proxy failed");
    });
    proxy.Handle(nullptr, Ping(2)).Coroutine();
    EXPECT_THAT(Calls(), ElementsAre(R"(proxy {"RpcId":2} gone)"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("proxy failed")));
    EXPECT_EQ(proxy.GetMessageType(), typeid(C2R_Ping));
}

/// A second class under a taken opcode stops the load there.
class DuplicateOpcode : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        module.Add<C2R_Ping>(MessageAttribute(OuterOpcode::C2R_Ping));
        module.Add<R2C_Ping>(MessageAttribute(OuterOpcode::C2R_Ping));
        module.Add<G2C_Test>(MessageAttribute(OuterOpcode::G2C_Test));
    }
};

TEST_F(DuplicateOpcode, KeepsTheFirstAndRegistersNothingAfterIt) {
    OpcodeTypeComponent opcodes;
    EXPECT_THROW(opcodes.Load(), std::invalid_argument);
    EXPECT_EQ(opcodes.GetType(OuterOpcode::C2R_Ping), std::type_index(typeid(C2R_Ping)));
    EXPECT_EQ(opcodes.GetOpcode<R2C_Ping>(), 0);
    EXPECT_EQ(opcodes.GetOpcode<G2C_Test>(), 0);
    const IProtoMessage& prototype = *opcodes.GetInstance(OuterOpcode::C2R_Ping);
    EXPECT_EQ(typeid(prototype), typeid(C2R_Ping));
}

}  // namespace OrvModel::dispatch_test
