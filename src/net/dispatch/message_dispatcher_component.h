#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/components/component.h"
#include "core/components/ref.h"
#include "net/dispatch/i_m_handler.h"
#include "net/dispatch/message_info.h"

namespace OrvModel {

class Session;

/// The table of message handlers by opcode, built from the classes that are registered under
/// `MessageHandlerAttribute`. It looks the opcodes up in the `OpcodeTypeComponent` of its own entity, which
/// is added first. The outer protocol's sessions reach the one on the root scene.
class MessageDispatcherComponent : public Component {
public:
    /// Has the same effect as the awake system, which is what runs.
    void Awake() { Load(); }
    /// Makes one object of each handler class and files it under its message's opcode. A class that is no
    /// handler, or whose message has no opcode, is logged and left out.
    void Load();

    /// Handlers of one opcode run in the order in which they were registered.
    void RegisterHandler(std::uint16_t opcode, std::shared_ptr<IMHandler> handler);

    /// Runs every handler of the message's opcode; a message without one is logged and dropped.
    void Handle(Ref<Session> session, const MessageInfo& messageInfo);
    /// The same; the one handler that most opcodes have is given the message itself.
    void Handle(Ref<Session> session, MessageInfo&& messageInfo);

private:
    /// Takes its arguments by reference: each layer that a message passes by value costs a move and the
    /// destruction of what it moved from.
    static void Run(IMHandler& handler, Ref<Session>&& session, std::shared_ptr<IProtoMessage>&& message);

    /// The handlers of one opcode, or null when it has none, found through the map once for a run of its
    /// messages. The map's values stay where they are until it changes, which forgets it.
    const std::vector<std::shared_ptr<IMHandler>>* Find(std::uint16_t opcode);

    std::unordered_map<std::uint16_t, std::vector<std::shared_ptr<IMHandler>>> handlers;
    std::uint16_t lastOpcode_ = 0;
    const std::vector<std::shared_ptr<IMHandler>>* lastHandlers_ = nullptr;
};

}  // namespace OrvModel
