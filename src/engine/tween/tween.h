#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

enum class Ease { Linear, QuadraticOut };

/// The description of one change of a scene object over time; nothing happens until it is played:
///
///     Tween::Move(coin, corner, 2).OnComplete([...] {...}).Play();
///
/// It starts from the value that the object has at its first frame, runs whether the object is active or not,
/// and ends without its callback when the object is destroyed. Of two tweens on one value the newer decides;
/// the older still completes on time.
class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Move(SceneObject& target, Vec3 position, float seconds);
    static Tween MoveX(SceneObject& target, float x, float seconds);
    static Tween MoveY(SceneObject& target, float y, float seconds);
    static Tween MoveLocalX(SceneObject& target, float x, float seconds);
    static Tween MoveLocalY(SceneObject& target, float y, float seconds);
    /// From where the object is, through the world points in straight segments; progress is by distance.
    static Tween Path(SceneObject& target, std::vector<Vec3> points, float seconds);
    static Tween Scale(SceneObject& target, Vec3 scale, float seconds);
    /// Turns the local Euler angles through every degree on the way, so 720 is two full turns.
    static Tween Rotate(SceneObject& target, Vec3 degrees, float seconds);
    /// Changes the alpha of a behaviour that has a `color`.
    template <class Colored>
    static Tween Fade(Colored& target, float alpha, float seconds) {
        return Tween(target.Owner(), kAlpha, seconds,
                     [colored = Handle<Colored>(&target), alpha](SceneObject&) {
                         return [colored, alpha, from = colored->color.a](SceneObject&, float share) {
                             colored->color.a = std::lerp(from, alpha, share);
                         };
                     });
    }

    /// The default is `Ease::QuadraticOut`.
    Tween&& Eased(Ease ease) &&;
    /// Runs this many times in all, each from the first starting value.
    Tween&& Loops(int count) &&;
    Tween&& OnComplete(std::function<void()> callback) &&;
    void Play() &&;

private:
    friend class Sequence;
    friend class TweenPlayer;

    /// The values of an object that a tween writes, as bits.
    enum Channel : unsigned {
        kX = 1,
        kY = 2,
        kZ = 4,
        kPosition = kX | kY | kZ,
        kScale = 8,
        kRotation = 16,
        kAlpha = 32
    };
    using Writer = std::function<void(SceneObject&, float share)>;
    /// Reads the starting value and returns what writes the values from there on.
    using Starter = std::function<Writer(SceneObject&)>;

    Tween(SceneObject& target, unsigned channels, float seconds, Starter starter);
    static Tween MoveAlong(SceneObject& target, int axis, bool local, float to, float seconds);

    double TotalSeconds() const;
    float ShareAt(double seconds) const;

    ObjectHandle target_;
    unsigned channels_;
    float seconds_;
    Starter starter_;
    Ease ease_ = Ease::QuadraticOut;
    int loops_ = 1;
    std::function<void()> onComplete_;
    /// Seconds from the start of its sequence.
    double startsAt_ = 0;
};

/// Tweens on one timeline, each with its own easing and callback. It ends with any of their targets.
class Sequence {
public:
    /// Starts when everything before it has ended.
    Sequence&& Append(Tween tween) &&;
    /// Starts together with the one added last.
    Sequence&& Join(Tween tween) &&;
    Sequence&& OnComplete(std::function<void()> callback) &&;
    void Play() &&;

private:
    friend class TweenPlayer;

    std::vector<Tween> tweens_;
    std::function<void()> onComplete_;
};

/// Ends every tween and sequence that involves the object, where it is and without its callbacks.
void StopTweens(const SceneObject& target);

}  // namespace engine
