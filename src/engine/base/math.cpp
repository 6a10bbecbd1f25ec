/*
 * Implements the box, plane-map and Euler-angle calculations that are too long for the header. The
 * two Euler functions share one turning order, so a change to it in one must be matched in the
 * other.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Boxes that do not overlap give a `max` below `min`, which `IsEmpty` reports as empty.
Box Box::Intersection(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Affine Affine::Rotation(float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {{cosine, sine}, {-sine, cosine}, Vec2(0)};
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 center = Apply(box.Center());
    const Vec2 half = box.Size() * 0.5F;
    // Absolute values make both axes push outwards: a 2 by 2 box turned by 45 degrees reaches
    // about 1.41 each way.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
}

bool Affine::Covers(const Box& box, Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) {
        return false;
    }
    const Vec2 offset = point - origin;
    // Applies the inverse map to the point, so the test happens in the box's own coordinates.
    return box.Contains(Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant);
}

float Affine::Stretch() const {
    return std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y)));
}

Quat FromEulerAngles(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEulerAngles(Quat rotation) {
    constexpr float kStraightUp = 0.999999F;
    constexpr float kFullTurn = 360;

    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    const float sineOfX = std::clamp(-m[2][1], -1.0F, 1.0F);
    Vec3 angles(std::asin(sineOfX), 0, 0);
    if (std::abs(sineOfX) < kStraightUp) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // The y and z axes coincide, so y takes the whole turn.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Adding a turn first brings -90 to 270, while 0 becomes 360 and wraps back to 0.
    return glm::mod(glm::degrees(angles) + kFullTurn, kFullTurn);
}

}  // namespace engine
