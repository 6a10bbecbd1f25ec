/*
 * Finds the collider that a ray meets first by walking the scene's object tree from its roots.
 * Colliders are flat rectangles, each tested at the depth of its centre, and the search keeps the
 * best hit so far.
 */
#include "engine/scene/collider.h"

#include <glm/geometric.hpp>
#include <limits>
#include <utility>

#include "engine/assets/properties.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class RaySearch {
public:
    RaySearch(const Ray& ray, float length, LayerMask layers) : ray_(ray), length_(length), layers_(layers) {}

    void Visit(SceneObject& object) {
        if (!object.IsActive()) {
            return;
        }
        // A wrong layer or a disabled collider rules out this object alone; its children are still
        // visited. An inactive object ends the walk for its whole branch.
        if ((MaskOf(object.Layer()) & layers_) != 0) {
            if (const auto* collider = object.TryGet<Collider>();
                collider != nullptr && collider->IsEnabled()) {
                Test(*collider);
            }
        }
        for (SceneObject& child : object.Children()) {
            Visit(child);
        }
    }

    SceneObject* Hit() const { return hit_; }

private:
    void Test(const Collider& collider) {
        const Vec3 center = collider.WorldCenter();
        // Counted in multiples of the direction, which is a distance only if that has length 1.
        // From z -10 along (0, 0, 1) to a centre at z 2 it is 12. Negative depths lie behind the
        // origin.
        const float depth = (center.z - ray_.origin.z) / ray_.direction.z;
        const Vec2 point(ray_.origin + ray_.direction * depth);
        if (depth < 0 || depth > length_ || !collider.Covers(point)) {
            return;
        }
        // Pairs compare by depth first, then by distance from the centre: (3, 0.5) beats (3, 0.8),
        // and (2, 5) beats both. On a full tie the object visited first stays.
        if (const std::pair rank(depth, glm::distance(point, Vec2(center))); rank < bestRank_) {
            bestRank_ = rank;
            hit_ = &collider.Owner();
        }
    }

    Ray ray_;
    float length_;
    LayerMask layers_;
    SceneObject* hit_ = nullptr;
    std::pair<float, float> bestRank_{std::numeric_limits<float>::infinity(), 0};
};

}  // namespace

bool Collider::Covers(Vec2 worldPoint) const {
    // The corners are in the object's own plane: a size of (2, 1) with an offset of (0, 1) spans
    // (-1, 0.5) to (1, 1.5).
    return Owner().ToWorldPlane().Covers({offset - size * 0.5F, offset + size * 0.5F}, worldPoint);
}

void Collider::Read(const Properties& properties) {
    properties.Read("size", size);
    properties.Read("offset", offset);
}

ObjectHandle Raycast(const Ray& ray, float length, LayerMask layers) {
    // Such a ray runs parallel to the planes of the colliders, and the depth would be a division
    // by zero.
    if (ray.direction.z == 0) {
        return nullptr;
    }
    RaySearch search(ray, length, layers);
    for (SceneObject& root : GetScene().Roots()) {
        search.Visit(root);
    }
    return search.Hit();
}

}  // namespace engine
