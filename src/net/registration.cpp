/*
 * Fills a code module with what the network layer needs: the outer protocol's message classes with
 * their opcodes, the awake and load systems of the opcode table and the message dispatcher, and
 * the session systems. A packet names its class by opcode alone, so the pairs listed here decide
 * how `Session` encodes a message and which class it decodes one into. `RegisterNet` is the way
 * in; the helpers before it are private to this unit.
 */
#include "net/registration.h"

#include "core/events/code_module.h"
#include "net/dispatch/message_attribute.h"
#include "net/dispatch/message_dispatcher_component.h"
#include "net/dispatch/opcode_type_component.h"
#include "net/messages/opcodes.h"
#include "net/messages/outer_messages.h"
#include "net/session/session_systems.h"

namespace OrvModel {
namespace {

// The class is a template argument and the opcode a plain number, so the compiler cannot tell
// whether the two on one line of the list belong together.
template <class Message>
void AddMessage(CodeModule& module, std::uint16_t opcode) {
    module.Add<Message>(MessageAttribute(opcode));
}

void RegisterMessages(CodeModule& module) {
    AddMessage<C2M_TestRequest>(module, OuterOpcode::C2M_TestRequest);
    AddMessage<M2C_TestResponse>(module, OuterOpcode::M2C_TestResponse);
    AddMessage<Actor_TransferRequest>(module, OuterOpcode::Actor_TransferRequest);
    AddMessage<Actor_TransferResponse>(module, OuterOpcode::Actor_TransferResponse);
    AddMessage<C2G_EnterMap>(module, OuterOpcode::C2G_EnterMap);
    AddMessage<G2C_EnterMap>(module, OuterOpcode::G2C_EnterMap);
    AddMessage<UnitInfo>(module, OuterOpcode::UnitInfo);
    AddMessage<M2C_CreateUnits>(module, OuterOpcode::M2C_CreateUnits);
    AddMessage<Frame_ClickMap>(module, OuterOpcode::Frame_ClickMap);
    AddMessage<M2C_PathfindingResult>(module, OuterOpcode::M2C_PathfindingResult);
    AddMessage<C2R_Ping>(module, OuterOpcode::C2R_Ping);
    AddMessage<R2C_Ping>(module, OuterOpcode::R2C_Ping);
    AddMessage<G2C_Test>(module, OuterOpcode::G2C_Test);
    AddMessage<C2M_Reload>(module, OuterOpcode::C2M_Reload);
    AddMessage<M2C_Reload>(module, OuterOpcode::M2C_Reload);
}

// Both systems of a component run the same `Load`, so a load pass repeats the work of the awake
// step on an object that is already filled.
void RegisterDispatch(CodeModule& module) {
    module.AddAwake<OpcodeTypeComponent>("OpcodeTypeComponentSystem", &OpcodeTypeComponent::Load);
    module.AddLoad<OpcodeTypeComponent>("OpcodeTypeComponentLoadSystem", &OpcodeTypeComponent::Load);
    module.AddAwake<MessageDispatcherComponent>("MessageDispatcherComponentAwakeSystem",
                                                &MessageDispatcherComponent::Load);
    module.AddLoad<MessageDispatcherComponent>("MessageDispatcherComponentLoadSystem",
                                               &MessageDispatcherComponent::Load);
}

}  // namespace

void RegisterNet(CodeModule& module) {
    RegisterMessages(module);
    RegisterDispatch(module);
    RegisterSessionSystems(module);
}

}  // namespace OrvModel
