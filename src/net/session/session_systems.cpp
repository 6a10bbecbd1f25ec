/*
 * Registers the awake, load and update methods of the network component, and the awake methods of
 * sessions and their component, with a code module. Each entry pairs a name with a member pointer,
 * and no component is made here.
 */
#include "net/session/session_systems.h"

#include "core/events/code_module.h"
#include "net/session/net_outer_component.h"
#include "net/session/session.h"

namespace OrvModel {

void RegisterSessionSystems(CodeModule& module) {
    using Client = void (NetOuterComponent::*)(NetworkProtocol);
    using Listener = void (NetOuterComponent::*)(const std::string&, NetworkProtocol);
    using DefaultClient = void (NetOuterComponent::*)();
    using DefaultListener = void (NetOuterComponent::*)(const std::string&);
    // `AwakeClient` and `AwakeListener` are overloaded, so a bare member pointer would not say
    // which one is meant; each cast picks one signature. The four awakes differ by what they take:
    // nothing, a string, a protocol, or a string and a protocol.
    module.AddAwake<NetOuterComponent>("NetOuterComponentAwakeSystem",
                                       static_cast<DefaultClient>(&NetOuterComponent::AwakeClient));
    module.AddAwake<NetOuterComponent>("NetOuterComponentAwake1System",
                                       static_cast<DefaultListener>(&NetOuterComponent::AwakeListener));
    module.AddAwake<NetOuterComponent>("NetOuterComponentProtocolAwakeSystem",
                                       static_cast<Client>(&NetOuterComponent::AwakeClient));
    module.AddAwake<NetOuterComponent>("NetOuterComponentProtocolAwake1System",
                                       static_cast<Listener>(&NetOuterComponent::AwakeListener));
    module.AddLoad<NetOuterComponent>("NetOuterComponentLoadSystem", &NetOuterComponent::Load);
    module.AddUpdate<NetOuterComponent>("NetOuterComponentUpdateSystem", &NetOuterComponent::Update);
    module.AddAwake<Session>("SessionAwakeSystem", &Session::Awake);
    module.AddAwake<SessionComponent>("SessionComponentAwakeSystem", &SessionComponent::Awake);
}

}  // namespace OrvModel
