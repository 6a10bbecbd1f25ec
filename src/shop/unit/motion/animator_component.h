#pragma once

#include <map>
#include <set>
#include <string>

#include "core/components/component.h"
#include "engine/rig/animation_controller.h"

namespace OrvModel {

/// A motion's name is that of its trigger and of its clip in the state machine.
enum class MotionType { None = 0, Idle = 1, Run = 2 };

/// Drives the animation state machine of the unit that owns it. A motion that is asked for is fired at the
/// next frame step. On a unit without a state machine it stays inert.
class AnimatorComponent final : public Component {
public:
    void Awake();
    void Update();

    bool HasParameter(const std::string& name) const { return Parameter.contains(name); }

    /// Does nothing when the state machine has no such trigger.
    void Play(OrvModel::MotionType motionType, float motionSpeed = 1);
    /// Plays the clip at the speed that makes it last this many seconds. Throws when there is no such clip.
    void PlayInTime(OrvModel::MotionType motionType, float time);
    /// In seconds. Throws when there is no such clip.
    float AnimationTime(OrvModel::MotionType motionType) const;

    void PauseAnimator();
    void RunAnimator();

    /// These pass over a parameter that the state machine lacks.
    void SetBoolValue(const std::string& name, bool value);
    void SetFloatValue(const std::string& name, float value);
    void SetIntValue(const std::string& name, int value);
    void SetTrigger(const std::string& name);

    /// These two throw without a state machine.
    void SetAnimatorSpeed(float speed);
    void ResetAnimatorSpeed();

private:
    void OnDispose() override;

    std::map<std::string, engine::AnimationController::Clip> animationClips;
    std::set<std::string> Parameter;
    /// The motion that waits to be fired, and its speed.
    OrvModel::MotionType MotionType = OrvModel::MotionType::None;
    float MontionSpeed = 1;
    bool isStop = false;
    /// The speed to return to.
    float stopSpeed = 0;
    engine::Handle<engine::AnimationController> animDriver;
};

}  // namespace OrvModel
