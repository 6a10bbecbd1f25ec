#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Properties;

/// A value that changes over time through keyframes. It holds its first value before them and its last after.
class Curve {
public:
    /// Reads a list of `[seconds, value]` keys, each with an optional "linear" or "step"; empty when it is
    /// absent.
    static Curve Read(const Properties& properties, std::string_view key);

    bool IsEmpty() const { return keys_.empty(); }
    /// `rest` is the value of a curve without keys.
    float At(float seconds, float rest) const;

private:
    enum class Blend { Smooth, Linear, Step };
    struct Key {
        float seconds;
        float value;
        Blend toNext;
    };

    std::vector<Key> keys_;
};

}  // namespace engine
