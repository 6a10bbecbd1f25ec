/*
 * A tween is a value that packs a target, the channels it writes, a duration and a starter. The
 * starter runs when the tween's turn comes, reads the object's value then and returns a writer,
 * which sets the value for a share of the way from 0 to 1. A sequence only gives its tweens start
 * times and hands them to the player, and a tween played alone becomes a sequence of one. The
 * player then asks ShareAt() how far along each tween is.
 */
#include "engine/tween/tween.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/tween/tween_player.h"

namespace engine {
namespace {

// Takes off the length of each segment passed. Along (0, 0), (3, 0), (3, 4), a distance of 5
// passes the first segment with 2 of the next 4 left to go, which gives (3, 2). The strict
// comparison skips segments of length 0 before they could divide, and a distance that rounding
// pushes past the end gives the last point.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        const float length = glm::distance(points[index - 1], points[index]);
        if (distance < length) {
            return glm::mix(points[index - 1], points[index], distance / length);
        }
        distance -= length;
    }
    return points.back();
}

}  // namespace

Tween::Tween(SceneObject& target, unsigned channels, float seconds, Starter starter)
    : target_(&target), channels_(channels), seconds_(seconds), starter_(std::move(starter)) {}

Tween Tween::Move(SceneObject& target, Vec3 position, float seconds) {
    return Tween(target, kPosition, seconds, [position](SceneObject& start) {
        return [from = start.Position(), position](SceneObject& object, float share) {
            object.SetPosition(glm::mix(from, position, share));
        };
    });
}

Tween Tween::MoveAlong(SceneObject& target, int axis, bool local, float to, float seconds) {
    const auto get = local ? &SceneObject::LocalPosition : &SceneObject::Position;
    const auto set = local ? &SceneObject::SetLocalPosition : &SceneObject::SetPosition;
    // Axis 0, 1 or 2 shifts the bit to kX, kY or kZ.
    return Tween(target, kX << axis, seconds, [=](SceneObject& start) {
        return [=, from = (start.*get)()[axis]](SceneObject& object, float share) {
            // Read again at each write, so that only one axis changes and another tween can move
            // the others meanwhile.
            Vec3 position = (object.*get)();
            position[axis] = std::lerp(from, to, share);
            (object.*set)(position);
        };
    });
}

Tween Tween::MoveX(SceneObject& target, float x, float seconds) {
    return MoveAlong(target, 0, false, x, seconds);
}

Tween Tween::MoveY(SceneObject& target, float y, float seconds) {
    return MoveAlong(target, 1, false, y, seconds);
}

Tween Tween::MoveLocalX(SceneObject& target, float x, float seconds) {
    return MoveAlong(target, 0, true, x, seconds);
}

Tween Tween::MoveLocalY(SceneObject& target, float y, float seconds) {
    return MoveAlong(target, 1, true, y, seconds);
}

Tween Tween::Path(SceneObject& target, std::vector<Vec3> points, float seconds) {
    return Tween(target, kPosition, seconds, [points = std::move(points)](SceneObject& start) {
        // The way starts with the object's own position, so it has a point even when none were
        // given.
        std::vector<Vec3> way{start.Position()};
        float length = 0;
        for (const Vec3& point : points) {
            length += glm::distance(way.back(), point);
            way.push_back(point);
        }
        return [way = std::move(way), length](SceneObject& object, float share) {
            // The end is taken from the list, so rounding in the summed lengths cannot leave the
            // object short of it.
            object.SetPosition(share < 1 ? PointAlong(way, length * share) : way.back());
        };
    });
}

Tween Tween::Scale(SceneObject& target, Vec3 scale, float seconds) {
    return Tween(target, kScale, seconds, [scale](SceneObject& start) {
        return [from = start.LocalScale(), scale](SceneObject& object, float share) {
            object.SetLocalScale(glm::mix(from, scale, share));
        };
    });
}

Tween Tween::Rotate(SceneObject& target, Vec3 degrees, float seconds) {
    return Tween(target, kRotation, seconds, [degrees](SceneObject& start) {
        // Angles are mixed instead of quaternions, which could not tell 720 degrees from none.
        return [from = ToEulerAngles(start.LocalRotation()), degrees](SceneObject& object, float share) {
            object.SetLocalRotation(FromEulerAngles(glm::mix(from, degrees, share)));
        };
    });
}

// The setters return a reference to the same temporary, so a chain must be played, or moved into a
// tween, within one expression.
Tween&& Tween::Eased(Ease ease) && {
    ease_ = ease;
    return std::move(*this);
}

Tween&& Tween::Loops(int count) && {
    loops_ = count;
    return std::move(*this);
}

Tween&& Tween::OnComplete(std::function<void()> callback) && {
    onComplete_ = std::move(callback);
    return std::move(*this);
}

void Tween::Play() && {
    Sequence().Append(std::move(*this)).Play();
}

double Tween::TotalSeconds() const {
    // Without a duration even an endless tween takes no time. It ends at its first write, and
    // ShareAt() never divides by 0.
    if (seconds_ <= 0) {
        return 0;
    }
    return loops_ == kForever ? std::numeric_limits<double>::infinity()
                              : static_cast<double>(seconds_) * loops_;
}

float Tween::ShareAt(double seconds) const {
    // Must come before the remainder, which is 0 again at the exact end and would throw the value
    // back to its start.
    if (seconds >= TotalSeconds()) {
        return 1;
    }
    // With 2 seconds and 3 loops, second 5 leaves a remainder of 1 and a share of 0.5, which
    // QuadraticOut turns into 0.75.
    const auto share = static_cast<float>(std::fmod(seconds, seconds_) / seconds_);
    return ease_ == Ease::Linear ? share : tweeny::easing::quadraticOutEasing::run(share, 0.0F, 1.0F);
}

Sequence&& Sequence::Append(Tween tween) && {
    // Looks at all earlier tweens, as the last one need not end last: after one of 1 second joined
    // by one of 3, the next starts at 3. Behind an endless tween the start is infinite and never
    // comes.
    for (const Tween& earlier : tweens_) {
        tween.startsAt_ = std::max(tween.startsAt_, earlier.startsAt_ + earlier.TotalSeconds());
    }
    tweens_.push_back(std::move(tween));
    return std::move(*this);
}

Sequence&& Sequence::Join(Tween tween) && {
    tween.startsAt_ = tweens_.empty() ? 0 : tweens_.back().startsAt_;
    tweens_.push_back(std::move(tween));
    return std::move(*this);
}

Sequence&& Sequence::OnComplete(std::function<void()> callback) && {
    onComplete_ = std::move(callback);
    return std::move(*this);
}

void Sequence::Play() && {
    GetTweenPlayer().Add(std::move(*this));
}

void StopTweens(const SceneObject& target) {
    GetTweenPlayer().Stop(target);
}

}  // namespace engine
