/*
 * Holds at most one pending motion, which `Update` fires as a trigger, so a second request before
 * that step replaces the first. `Awake` copies the clips and parameter names of the unit's
 * controller, and the named setters consult that copy before they touch the controller. While
 * paused, the controller runs at speed 0 and a pending motion waits for `RunAnimator`.
 */
#include "shop/unit/motion/animator_component.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <exception>
#include <utility>

#include "engine/base/errors.h"
#include "shop/unit/unit.h"

namespace OrvModel {

BOOST_DESCRIBE_ENUM(MotionType, None, Idle, Run)

namespace {

constexpr float kSlowestMotion = 0.01F;
constexpr float kFastestMotion = 1000;

std::string NameOf(MotionType motion) {
    return boost::describe::enum_to_string(motion, "");
}

}  // namespace

void AnimatorComponent::Awake() {
    auto* controller = GetParent<Unit>()->SceneObject->TryGet<engine::AnimationController>();
    // Returning here leaves the parameter set empty, so `HasParameter` is false for every name and
    // the setters never reach the unset `animDriver`. A controller without clips counts as none.
    if (controller == nullptr || controller->Clips().empty()) {
        return;
    }
    animDriver = controller;
    for (const auto& clip : controller->Clips()) {
        animationClips[clip.name] = clip;
    }
    for (const auto& parameter : controller->Parameters()) {
        Parameter.insert(parameter.name);
    }
}

void AnimatorComponent::Update() {
    if (isStop || MotionType == MotionType::None) {
        return;
    }
    const std::string motion = NameOf(MotionType);
    try {
        // Passed over when the state machine has no such parameter; the trigger is then fired all
        // the same.
        SetFloatValue("MotionSpeed", MontionSpeed);
        animDriver->SetTrigger(motion);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(fmt::format("动作播放失败: {0}", motion)));
    }
    // Reached only once the trigger is set. After a failure the motion stays pending, and the next
    // `Update` tries it again.
    MotionType = MotionType::None;
    MontionSpeed = 1;
}

void AnimatorComponent::Play(OrvModel::MotionType motionType, float motionSpeed) {
    if (HasParameter(NameOf(motionType))) {
        MotionType = motionType;
        MontionSpeed = motionSpeed;
    }
}

void AnimatorComponent::PlayInTime(OrvModel::MotionType motionType, float time) {
    // A clip of 2 s asked to last 0.5 s plays at speed 4. A time of 0 gives infinity or NaN and a
    // negative one a speed below the minimum, so both end in the log.
    const float speed = AnimationTime(motionType) / time;
    if (speed >= kSlowestMotion && speed <= kFastestMotion) {
        MotionType = motionType;
        MontionSpeed = speed;
    } else {
        Log::Error("motionSpeed数值异常, {0}, 此动作跳过", speed);
    }
}

float AnimatorComponent::AnimationTime(OrvModel::MotionType motionType) const {
    const auto clip = animationClips.find(NameOf(motionType));
    if (clip == animationClips.end()) {
        throw engine::MissingError(fmt::format("找不到该动作: {0}", NameOf(motionType)));
    }
    return clip->second.seconds;
}

void AnimatorComponent::PauseAnimator() {
    // Only the first of several pauses may store the speed; a second would store the 0 set by the
    // first, and `RunAnimator` would leave the unit frozen.
    const bool wasPaused = std::exchange(isStop, true);
    if (!wasPaused && animDriver) {
        SetAnimatorSpeed(0);
    }
}

void AnimatorComponent::RunAnimator() {
    const bool wasPaused = std::exchange(isStop, false);
    if (wasPaused && animDriver) {
        ResetAnimatorSpeed();
    }
}

void AnimatorComponent::SetBoolValue(const std::string& name, bool value) {
    if (HasParameter(name)) {
        animDriver->SetBool(name, value);
    }
}

void AnimatorComponent::SetFloatValue(const std::string& name, float value) {
    if (HasParameter(name)) {
        animDriver->SetFloat(name, value);
    }
}

void AnimatorComponent::SetIntValue(const std::string& name, int value) {
    if (HasParameter(name)) {
        animDriver->SetInt(name, value);
    }
}

void AnimatorComponent::SetTrigger(const std::string& name) {
    if (HasParameter(name)) {
        animDriver->SetTrigger(name);
    }
}

void AnimatorComponent::SetAnimatorSpeed(float speed) {
    stopSpeed = std::exchange(animDriver->speed, speed);
}

void AnimatorComponent::ResetAnimatorSpeed() {
    animDriver->speed = stopSpeed;
}

void AnimatorComponent::OnDispose() {
    animDriver = nullptr;
    animationClips.clear();
    Parameter.clear();
    MotionType = MotionType::None;
    isStop = false;
}

}  // namespace OrvModel
