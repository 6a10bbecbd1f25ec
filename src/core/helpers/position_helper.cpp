#include "core/helpers/position_helper.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace OrvModel::PositionHelper {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;
constexpr float kShortestVector = 1e-5F;
constexpr float kSamePointSquared = 9.99999944e-11F;
constexpr float kSmallestLengthProduct = 1e-15F;

Vec2 NormalizedOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > kShortestVector ? v / length : Vec2(0);
}

Quat AboutVertical(float angle) {
    return engine::FromEulerAngles({0, angle, 0});
}

}  // namespace

float GGTheorem(float x, float y) {
    return std::hypot(x, y);
}

float Distance2D(Vec3 p, Vec3 q) {
    return GGTheorem(p.x - q.x, p.z - q.z);
}

Quat GetAngleToQuaternion(float angle) {
    return AboutVertical(-angle) * AboutVertical(kQuarterTurn);
}

Quat GetVector3ToQuaternion(Vec3 source, Vec3 dire) {
    const Vec3 forward = dire - source;
    if (glm::dot(forward, forward) < kSamePointSquared) {
        return {0, 0, 0, 0};
    }
    // As pitch and yaw, which stay defined when it looks straight up or down.
    const float pitch = -std::atan2(forward.y, GGTheorem(forward.x, forward.z));
    const float yaw = std::atan2(forward.x, forward.z);
    return engine::FromEulerAngles({glm::degrees(pitch), glm::degrees(yaw), 0});
}

float Vector3ToAngle360(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    const float angle = lengths < kSmallestLengthProduct
                            ? 0
                            : glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F)));
    return glm::cross(from, to).y > 0 ? angle : kFullTurn - angle;
}

float DistanceOfPointToVector(Vec3 start, Vec3 end, Vec3 point) {
    const float a = end.z - start.z;
    const float b = start.x - end.x;
    const float c = start.z * end.x - start.x * end.z;
    return std::abs(c + b * point.z + a * point.x) / GGTheorem(b, a);
}

bool RayCastSphere(const Ray& ray, Vec3 center, float radius, float& dist) {
    dist = 0;
    const Vec3 toCenter = center - ray.origin;
    const float miss = glm::length(glm::cross(toCenter, ray.direction)) / glm::length(ray.direction);
    if (!(radius > miss)) {
        return false;
    }
    dist = GGTheorem(miss, glm::length(toCenter)) - GGTheorem(miss, radius);
    return true;
}

bool PointOnLeftSideOfVector(Vec3 dir, Vec3 originPoint, Vec3 point) {
    const Vec2 toPoint = NormalizedOrZero(IgnoreYAxis(point - originPoint));
    const Vec2 across = NormalizedOrZero({originPoint.x, -dir.x * originPoint.x / dir.z});
    return glm::dot(toPoint, across) < 0;
}

}  // namespace OrvModel::PositionHelper
