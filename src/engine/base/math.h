#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

/// An axis-aligned rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Box Intersection(const Box& other) const;

    friend bool operator==(const Box&, const Box&) = default;
};

/// A map of the plane: where it puts the two unit vectors and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, Vec2(0)}; }
    /// Turns the x axis towards the y axis.
    static Affine Rotation(float degrees);

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// The smallest box around the mapped corners.
    Box Bounds(const Box& box) const;
    /// Whether `point` lies in the image of `box`. A map that flattens the plane covers nothing.
    bool Covers(const Box& box, Vec2 point) const;
    /// The larger of the factors by which the two axes are stretched.
    float Stretch() const;

    friend bool operator==(const Affine&, const Affine&) = default;
    /// Applies `inner` first.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.x * inner.x.x + outer.y * inner.x.y, outer.x * inner.y.x + outer.y * inner.y.y,
                outer.Apply(inner.origin)};
    }
};

/// Euler angles are degrees, applied about z, then x, then y.
Quat FromEulerAngles(Vec3 degrees);

/// Each angle comes back in [0, 360).
Vec3 ToEulerAngles(Quat rotation);

}  // namespace engine
