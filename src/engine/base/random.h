#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The run's one source of chance, owned by the engine. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// Uniform in [low, high); `low` when that range is empty.
    int Int(int low, int high);
    /// Uniform between the two bounds, both included, in either order.
    float Float(float from, float to);
    std::uint64_t Bits();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

Random& GetRandom();

}  // namespace engine
