/*
 * Turns a message's opcode into handler calls. `Load` asks each handler object for its message
 * class and the opcode component for that class's number, and files the handler under it; `Handle`
 * gets the list from `Find` and passes its handlers to `Run`, which logs what they throw. The
 * opcode component must be loaded first, since a message class it does not know is left out.
 */
#include "net/dispatch/message_dispatcher_component.h"
#include "net/messages/logged_text.h"

#include <exception>
#include <utility>

#include "core/components/entity.h"
#include "core/events/event_system.h"
#include "core/game.h"
#include "core/log/log.h"
#include "core/type_name.h"
#include "net/dispatch/message_attribute.h"
#include "net/dispatch/opcode_type_component.h"

namespace OrvModel {

void MessageDispatcherComponent::Load() {
    // Goes before `clear`, which destroys the list this points to.
    lastHandlers_ = nullptr;
    handlers.clear();
    const Ref<OpcodeTypeComponent> opcodeTypes = Entity()->GetComponent<OpcodeTypeComponent>();
    for (const auto& handlerClass : Game::EventSystem().GetTypes<MessageHandlerAttribute>()) {
        std::shared_ptr<IMHandler> handler = handlerClass.CreateInstance();
        if (!handler) {
            Log::Error("message handle " + handlerClass.Name + " 需要继承 IMHandler");
            continue;
        }
        const std::type_info& messageType = handler->GetMessageType();
        const std::uint16_t opcode = opcodeTypes->GetOpcode(messageType);
        if (opcode == 0) {
            Log::Error("消息opcode为0: " + TypeName(messageType));
            continue;
        }
        RegisterHandler(opcode, std::move(handler));
    }
}

void MessageDispatcherComponent::RegisterHandler(std::uint16_t opcode, std::shared_ptr<IMHandler> handler) {
    lastHandlers_ = nullptr;
    handlers[opcode].push_back(std::move(handler));
}

const std::vector<std::shared_ptr<IMHandler>>* MessageDispatcherComponent::Find(std::uint16_t opcode) {
    if (lastHandlers_ != nullptr && lastOpcode_ == opcode) {
        return lastHandlers_;
    }
    const auto found = handlers.find(opcode);
    // A miss is not remembered, so a handler registered later is found by the next message.
    if (found == handlers.end()) {
        return nullptr;
    }
    lastOpcode_ = opcode;
    lastHandlers_ = &found->second;
    return lastHandlers_;
}

void MessageDispatcherComponent::Handle(Ref<Session> session, const MessageInfo& messageInfo) {
    // The copy leaves the caller's message pointer in place, and as a temporary it selects the
    // moving overload below instead of this one again.
    Handle(std::move(session), MessageInfo(messageInfo));
}

void MessageDispatcherComponent::Handle(Ref<Session> session, MessageInfo&& messageInfo) {
    const std::vector<std::shared_ptr<IMHandler>>* found = Find(messageInfo.Opcode);
    if (found == nullptr) {
        Log::Error("消息没有处理: {0} {1}", messageInfo.Opcode,
                   messageInfo.Message ? Shortened(messageInfo.Message->ToString()) : std::string("null"));
        return;
    }
    // A handler may register others as it starts, or load the table anew; the ones found here run, and the
    // new ones wait for the next message. Most opcodes have one handler, which needs no copy of the list.
    if (found->size() == 1) {
        // Holds the handler through the call: if it loads the table anew, the list behind `found`
        // is destroyed while it runs.
        const std::shared_ptr<IMHandler> handler = found->front();
        Run(*handler, std::move(session), std::move(messageInfo.Message));
        return;
    }
    // Registering another handler for this opcode may reallocate the vector, so the loop walks a
    // copy, which also keeps its handlers alive.
    const std::vector<std::shared_ptr<IMHandler>> current = *found;
    for (const auto& handler : current) {
        // `Run` moves from its arguments, so each handler gets pointers of its own. The message
        // object is still shared: what one handler changes in it, the next one sees.
        Ref<Session> each = session;
        std::shared_ptr<IProtoMessage> message = messageInfo.Message;
        Run(*handler, std::move(each), std::move(message));
    }
}

void MessageDispatcherComponent::Run(IMHandler& handler, Ref<Session>&& session,
                                     std::shared_ptr<IProtoMessage>&& message) {
    // Catching for each handler lets the rest of the list run after one has thrown.
    try {
        handler.Handle(std::move(session), std::move(message)).Coroutine();
    } catch (...) {
        Log::Error(std::current_exception());
    }
}

}  // namespace OrvModel
