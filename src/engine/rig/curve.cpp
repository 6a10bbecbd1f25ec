/*
 * Reads keyframes and finds the value between them by binary search. Reading refuses keys that go
 * back in time, which keeps the list sorted as the search needs. The blend of a key governs the
 * span from it to the next key.
 */
#include "engine/rig/curve.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/properties.h"

namespace engine {

Curve Curve::Read(const Properties& properties, std::string_view key) {
    Curve curve;
    const nlohmann::json* keys = properties.Raw(key);
    if (keys == nullptr) {
        return curve;
    }
    for (const nlohmann::json& entry : *keys) {
        if (!entry.is_array() || entry.size() < 2 || !entry[0].is_number() || !entry[1].is_number()) {
            properties.Fail(key, "must be a list of [seconds, value] keys");
        }
        Key next{entry[0].get<float>(), entry[1].get<float>(), Blend::Smooth};
        if (entry.size() > 2) {
            if (entry[2] != "linear" && entry[2] != "step") {
                properties.Fail(key, "has a key that blends neither 'linear' nor 'step'");
            }
            next.toNext = entry[2] == "linear" ? Blend::Linear : Blend::Step;
        }
        // Equal times are allowed and make a jump: with [1, 0] and [1, 5] the value at 1 is 5.
        if (!curve.IsEmpty() && next.seconds < curve.keys_.back().seconds) {
            properties.Fail(key, "has keys out of order");
        }
        curve.keys_.push_back(next);
    }
    return curve;
}

float Curve::At(float seconds, float rest) const {
    if (keys_.empty()) {
        return rest;
    }
    // Finds the first key later than `seconds`. The key before it is then at or before `seconds`,
    // so the two times differ and the division below is never by zero.
    const auto to = std::ranges::upper_bound(keys_, seconds, {}, &Key::seconds);
    if (to == keys_.begin()) {
        return to->value;
    }
    const Key& from = *std::prev(to);
    if (to == keys_.end() || from.toNext == Blend::Step) {
        return from.value;
    }
    // Between [0, 0] and [2, 10] at 0.5 the share is 0.25, which gives 2.5 when linear and about
    // 1.56 when smooth.
    const float share = (seconds - from.seconds) / (to->seconds - from.seconds);
    return std::lerp(from.value, to->value,
                     from.toNext == Blend::Smooth ? glm::smoothstep(0.0F, 1.0F, share) : share);
}

}  // namespace engine
