/*
 * Position, rotation and scale are stored relative to the parent, and world values are composed on
 * request by walking up the parents, so a change to an ancestor shows in the next read without an
 * update step. The world setters go the other way and bring the value into the parent's space
 * before storing it. An object with a rectangle takes x and y from its anchor and offset, and only
 * z from the stored position.
 */
#include <glm/ext/quaternion_common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Undoes a scale. Nothing can undo a 0, so such an axis is left as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (scale[axis] != 0) {
            value[axis] /= scale[axis];
        }
    }
    return value;
}

}  // namespace

Vec3 SceneObject::LocalPosition() const {
    return rect_ ? Vec3(rect_->AnchorPoint(ParentBox()) + rect_->offset, position_.z) : position_;
}

// With an anchor point of (100, 50), the position (130, 40) is stored as the offset (30, -10),
// which LocalPosition() adds back. position_ is set too, since z has no other place.
void SceneObject::SetLocalPosition(Vec3 position) {
    position_ = position;
    if (rect_) {
        rect_->offset = Vec2(position) - rect_->AnchorPoint(ParentBox());
    }
}

Vec3 SceneObject::Position() const {
    return parent_ != nullptr ? parent_->LocalToWorld(LocalPosition()) : LocalPosition();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->WorldToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * rotation_ : rotation_;
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only while the quaternion has unit length.
    rotation_ = parent_ != nullptr ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 SceneObject::Scale() const {
    return parent_ != nullptr ? parent_->Scale() * scale_ : scale_;
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = LocalPosition() + rotation_ * (scale_ * point);
    return parent_ != nullptr ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->WorldToLocal(point) : point;
    // The steps of LocalToWorld() in reverse: ancestors first, then the shift, the rotation and
    // last the scale.
    return Unscale(glm::conjugate(rotation_) * (inParent - LocalPosition()), scale_);
}

Affine SceneObject::ToParentPlane(const Box& parentBox) const {
    const auto [w, x, y, z] = std::tuple(rotation_.w, rotation_.x, rotation_.y, rotation_.z);
    // The upper left corner of the rotation's matrix.
    const Vec2 xAxis(1 - 2 * (y * y + z * z), 2 * (x * y + w * z));
    const Vec2 yAxis(2 * (x * y - w * z), 1 - 2 * (x * x + z * z));
    return {xAxis * scale_.x, yAxis * scale_.y,
            rect_ ? rect_->AnchorPoint(parentBox) + rect_->offset : Vec2(position_)};
}

Affine SceneObject::ToWorldPlane() const {
    const Affine toParent = ToParentPlane(ParentBox());
    return parent_ != nullptr ? parent_->ToWorldPlane() * toParent : toParent;
}

void SceneObject::MoveUnder(SceneObject* parent, Keep keep) {
    if (parent == parent_) {
        return;
    }
    // The world values must be read before parent_ changes, as they are composed through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    std::unique_ptr<SceneObject> self = Detach();
    parent_ = parent;
    OwningList().push_back(std::move(self));

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 is stored as 0.5.
        scale_ = parent != nullptr ? Unscale(scale, parent->Scale()) : scale;
    }
    RefreshActive();
}

}  // namespace engine
