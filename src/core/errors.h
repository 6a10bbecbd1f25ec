#pragma once

#include <stdexcept>

/// The failures that the framework tells apart and the standard library has no class for.
namespace OrvModel {

/// The object's state does not allow the call.
class InvalidOperationError : public std::logic_error {
public:
    using logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
public:
    using logic_error::logic_error;
};

class NotImplementedError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A value is not of the type that was asked for.
class InvalidCastError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An empty or stale reference was used.
class NullReferenceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A text or a byte sequence is not in the expected format.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace OrvModel
