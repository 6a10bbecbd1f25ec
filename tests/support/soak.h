#pragma once

#include <cstdlib>

namespace support {

/// How much a test of endurance does: `usual` with every change, and `thorough` under scripts/soak.
inline int SoakAmount(int usual, int thorough) {
    return std::getenv("DRAVEL_SOAK") != nullptr ? thorough : usual;
}

}  // namespace support
