#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace OrvModel {

/// A failure that carries a network error code, for code that wants to tell failures apart by it.
class RpcException : public std::runtime_error {
public:
    RpcException(std::int32_t error, const std::string& message);
    /// Also keeps the failure that led to it.
    RpcException(std::int32_t error, const std::string& message, std::exception_ptr inner);

    std::int32_t Error() const { return error_; }
    /// Null when there is none.
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::int32_t error_;
    std::exception_ptr inner_;
};

}  // namespace OrvModel
