#pragma once

#include <cstdint>
#include <memory>

#include "net/messages/message.h"

namespace OrvModel {

/// A received message with its opcode, on its way to the handlers.
struct MessageInfo {
    std::uint16_t Opcode = 0;
    std::shared_ptr<IProtoMessage> Message;
};

}  // namespace OrvModel
