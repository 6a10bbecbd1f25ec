#include "net/echo_peer/echo_handlers.h"

#include "core/events/code_module.h"
#include "net/dispatch/i_m_handler.h"
#include "net/dispatch/message_attribute.h"
#include "net/messages/outer_messages.h"
#include "net/session/session.h"

namespace support {
namespace {

using namespace OrvModel;

// Both answer at once, so they are plain functions that return a finished task: no routine is built for
// them.

class PingHandler final : public AMHandler<C2R_Ping> {
protected:
    OrvTask<> Run(Ref<Session> session, std::shared_ptr<C2R_Ping> message) override {
        R2C_Ping response;
        response.RpcId = message->RpcId;
        session->Reply(response);
        return {};
    }
};

class TestRequestHandler final : public AMHandler<C2M_TestRequest> {
protected:
    OrvTask<> Run(Ref<Session> session, std::shared_ptr<C2M_TestRequest> message) override {
        M2C_TestResponse response;
        response.RpcId = message->RpcId;
        response.Response = message->Request;
        session->Reply(response);
        return {};
    }
};

}  // namespace

void RegisterEchoHandlers(CodeModule& module) {
    module.Add<PingHandler>(MessageHandlerAttribute());
    module.Add<TestRequestHandler>(MessageHandlerAttribute());
}

}  // namespace support
