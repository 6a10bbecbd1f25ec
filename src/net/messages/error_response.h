#pragma once

#include "net/messages/proto_message.h"

namespace OrvModel {

/// What a pending call gets when its session closes. It has no opcode and never goes on the wire.
struct ErrorResponse final : ProtoMessage<ErrorResponse, IResponse> {
    static constexpr auto Fields() { return ResponseFields(); }
};

}  // namespace OrvModel
