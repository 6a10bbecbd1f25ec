#pragma once

#include <cstdint>
#include <memory>

#include "core/components/ref.h"
#include "net/messages/message.h"

namespace OrvModel {

class MessageDispatcherComponent;
class Session;

/// Where a session sends every received message that is not a response.
class IMessageDispatcher {
public:
    virtual ~IMessageDispatcher() = default;

    virtual void Dispatch(Ref<Session> session, std::uint16_t opcode,
                          std::shared_ptr<IProtoMessage> message) = 0;

protected:
    IMessageDispatcher() = default;
    IMessageDispatcher(const IMessageDispatcher&) = default;
    IMessageDispatcher& operator=(const IMessageDispatcher&) = default;
};

/// Hands the outer protocol's messages to the `MessageDispatcherComponent` of the root scene.
class OuterMessageDispatcher final : public IMessageDispatcher {
public:
    void Dispatch(Ref<Session> session, std::uint16_t opcode,
                  std::shared_ptr<IProtoMessage> message) override;

private:
    /// Found once: the root scene's component stays until the scene goes, and then this is empty.
    Ref<MessageDispatcherComponent> dispatcher_;
};

}  // namespace OrvModel
