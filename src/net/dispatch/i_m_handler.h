#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "core/async/orv_void.h"
#include "core/async/task.h"
#include "core/components/ref.h"
#include "core/log/log.h"
#include "core/type_name.h"
#include "net/messages/message.h"

namespace OrvModel {

class Session;

/// Handles the received messages of one class. `MessageDispatcherComponent` makes one of each handler class
/// and shares it between all sessions.
///
/// The message is the prototype of its opcode, which the next message of that opcode overwrites: a handler
/// copies what it needs before it first waits.
class IMHandler {
public:
    virtual ~IMHandler() = default;

    virtual OrvVoid Handle(Ref<Session> session, std::shared_ptr<IProtoMessage> message) = 0;
    virtual const std::type_info& GetMessageType() const = 0;

protected:
    IMHandler() = default;
    IMHandler(const IMHandler&) = default;
    IMHandler& operator=(const IMHandler&) = default;
};

/// The base of a handler for messages of the class `Message`: a subclass writes `Run`.
template <class Message>
class AMHandler : public IMHandler {
public:
    OrvVoid Handle(Ref<Session> session, std::shared_ptr<IProtoMessage> message) override;
    const std::type_info& GetMessageType() const override { return typeid(Message); }

protected:
    virtual OrvTask<> Run(Ref<Session> session, std::shared_ptr<Message> message) = 0;
};

namespace detail {

/// The texts that `AMHandler` logs, apart from the template.
void LogWrongMessageType(const IProtoMessage* message, const std::type_info& expected);
void LogDisconnectedSession(const IProtoMessage& message);
/// Waits for a handler that did not finish at once, and logs its failure.
OrvVoid LogFailureOf(OrvTask<> task);

}  // namespace detail

// Not itself a routine: most handlers finish inside `Run`, and need no frame to wait in.
template <class Message>
OrvVoid AMHandler<Message>::Handle(Ref<Session> session, std::shared_ptr<IProtoMessage> message) {
    // The exact class, the usual case, is told without walking the class tree.
    std::shared_ptr<Message> typed = message && typeid(*message) == typeid(Message)
                                         ? std::static_pointer_cast<Message>(std::move(message))
                                         : std::dynamic_pointer_cast<Message>(message);
    if (!typed) {
        detail::LogWrongMessageType(message.get(), typeid(Message));
        return {};
    }
    if (!session) {
        detail::LogDisconnectedSession(*typed);
        return {};
    }
    try {
        OrvTask<> task = Run(std::move(session), std::move(typed));
        if (!task.IsCompleted()) {
            return detail::LogFailureOf(std::move(task));
        }
        task.GetResult();
    } catch (...) {
        Log::Error(std::current_exception());
    }
    return {};
}

/// A handler made of a callback, for code that chooses the message class at run time.
class MessageProxy final : public IMHandler {
public:
    using Action = std::function<void(Ref<Session>, std::shared_ptr<IProtoMessage>)>;

    MessageProxy(const std::type_info& type, Action action) : type(&type), action(std::move(action)) {}

    OrvVoid Handle(Ref<Session> session, std::shared_ptr<IProtoMessage> message) override;
    const std::type_info& GetMessageType() const override { return *type; }

private:
    const std::type_info* type;
    Action action;
};

}  // namespace OrvModel
