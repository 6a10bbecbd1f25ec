#pragma once

#include <cstdint>

#include "core/app_type.h"
#include "core/events/attributes.h"
#include "net/messages/message.h"

namespace OrvModel {

class IMHandler;

/// Marks a message class with its opcode. `OpcodeTypeComponent` builds its table from these.
struct MessageAttribute : BaseAttribute {
    using Target = IProtoMessage;

    explicit MessageAttribute(std::uint16_t opcode) : Opcode(opcode) {}

    std::uint16_t Opcode;
};

/// Marks a class as a message handler. `Type` names the process roles that it is meant for; nothing
/// checks it.
struct MessageHandlerAttribute : BaseAttribute {
    using Target = IMHandler;

    MessageHandlerAttribute() = default;
    explicit MessageHandlerAttribute(AppType type) : Type(type) {}

    AppType Type = AppType::None;
};

}  // namespace OrvModel
