#pragma once

#include "engine/base/math.h"

namespace OrvModel {

struct Ray {
    engine::Vec3 origin{0};
    engine::Vec3 direction{0, 0, 1};
};

/// Geometry on the horizontal X-Z plane. Angles are in degrees.
namespace PositionHelper {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

inline Vec3 RayCastXYToV3(float x, float y) {
    return {x, 0, y};
}
inline Vec3 RayCastV2ToV3(Vec2 pos) {
    return RayCastXYToV3(pos.x, pos.y);
}
inline Vec3 RayCastV3ToV3(Vec3 pos) {
    return RayCastXYToV3(pos.x, pos.z);
}
inline Vec2 IgnoreYAxis(Vec3 v) {
    return {v.x, v.z};
}

/// The hypotenuse ("GouGu" is the Pythagorean theorem).
float GGTheorem(float x, float y);

float Distance2D(Vec3 p, Vec3 q);

/// Between two units, or anything else with a `Position()`.
template <class Placed>
requires requires(const Placed& placed) {
    placed.Position();
}
float Distance2D(const Placed& a, const Placed& b) {
    return Distance2D(a.Position(), b.Position());
}

/// A turn of 90 minus the angle about the vertical.
Quat GetAngleToQuaternion(float angle);
inline Quat AngleToQuaternion(int angle) {
    return GetAngleToQuaternion(static_cast<float>(angle));
}

/// The rotation that looks from `source` to `dire`; all zero when they are the same point.
Quat GetVector3ToQuaternion(Vec3 source, Vec3 dire);

float Vector3ToAngle360(Vec3 from, Vec3 to);

/// From the point to the line through `start` and `end`.
float DistanceOfPointToVector(Vec3 start, Vec3 end, Vec3 point);

/// Whether the ray's line passes through the sphere. `dist` is 0 when it does not.
bool RayCastSphere(const Ray& ray, Vec3 center, float radius, float& dist);

bool PointOnLeftSideOfVector(Vec3 dir, Vec3 originPoint, Vec3 point);

}  // namespace PositionHelper
}  // namespace OrvModel
