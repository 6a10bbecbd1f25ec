#pragma once

#include <stdexcept>

namespace engine {

/// Something was used that was never there or has been destroyed.
class MissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An asset file is malformed. The text names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game cannot start. The text is one line meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
