/*
 * Passes a session's message on to the root scene's handler table, which it looks up at the first
 * message and again if the kept reference has become empty. The message pointer is moved, not
 * copied.
 */
#include <utility>

#include "core/components/entity.h"
#include "core/game.h"
#include "net/dispatch/i_message_dispatcher.h"
#include "net/dispatch/message_dispatcher_component.h"

namespace OrvModel {

void OuterMessageDispatcher::Dispatch(Ref<Session> session, std::uint16_t opcode,
                                      std::shared_ptr<IProtoMessage> message) {
    MessageDispatcherComponent* dispatcher = dispatcher_.Get();
    if (dispatcher == nullptr) {
        dispatcher_ = Game::Scene().GetComponent<MessageDispatcherComponent>();
        dispatcher = &*dispatcher_;
    }
    dispatcher->Handle(std::move(session), MessageInfo{opcode, std::move(message)});
}

}  // namespace OrvModel
