/*
 * Holds what message handling needs outside its templates: the error logs, the wait for a handler
 * that has not finished, and the call of a callback handler.
 */
#include "net/dispatch/i_m_handler.h"

#include <exception>

#include "core/log/log.h"
#include "core/type_name.h"

namespace OrvModel {
namespace detail {

void LogWrongMessageType(const IProtoMessage* message, const std::type_info& expected) {
    // `typeid` of a dereferenced null pointer throws, so a null message gets its name by hand.
    const std::string actual = message ? TypeName(typeid(*message)) : std::string("null");
    Log::Error("消息类型转换错误: " + actual + " to " + TypeName(expected));
}

void LogDisconnectedSession(const IProtoMessage& message) {
    Log::Error("session disconnect {0}", message.ToString());
}

OrvVoid LogFailureOf(OrvTask<> task) {
    try {
        co_await task;
    } catch (...) {
        Log::Error(std::current_exception());
    }
}

}  // namespace detail

OrvVoid MessageProxy::Handle(Ref<Session> session, std::shared_ptr<IProtoMessage> message) {
    action(std::move(session), std::move(message));
    co_return;
}

}  // namespace OrvModel
