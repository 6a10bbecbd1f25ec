#include "engine/base/random.h"

#include <cmath>
#include <random>

namespace engine {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

// The standard distributions differ between libraries, which would tie a recorded run to one of them.
int Random::Int(int low, int high) {
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

float Random::Float(float from, float to) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(from, to, static_cast<float>(Bits() & kSteps) / kSteps);
}

std::uint64_t Random::Bits() {
    return (*generator_)();
}

}  // namespace engine
