/*
 * Puts the code and the message into the one text that `what()` returns: code 102001 with
 * "timeout" reads "Error: 102001 Message: timeout".
 */
#include "net/config/rpc_exception.h"

#include <utility>

#include <fmt/format.h>

namespace OrvModel {

RpcException::RpcException(std::int32_t error, const std::string& message)
    : RpcException(error, message, nullptr) {}

RpcException::RpcException(std::int32_t error, const std::string& message, std::exception_ptr inner)
    : std::runtime_error(fmt::format("Error: {0} Message: {1}", error, message)),
      error_(error),
      inner_(std::move(inner)) {}

}  // namespace OrvModel
