/*
 * Reads a state machine from a template and drives the rig on the same object with it. Reading
 * turns the names of states and parameters into list indices, so the frame pass needs no lookups
 * by state or parameter name. The setters only store values; the late update then takes at most
 * one transition, advances the time of the current state and hands the rig a clip and a position
 * in it.
 */
#include "engine/rig/animation_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/properties.h"
#include "engine/base/errors.h"
#include "engine/engine.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The place in `list` of the element that the key names; nothing without the key.
template <class Named>
std::optional<std::size_t> ReadPlace(const Properties& properties, std::string_view key,
                                     const std::vector<Named>& list) {
    std::string name;
    if (!properties.Read(key, name)) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(list, name, &Named::name);
    // `Fail` must not return, as the result below would otherwise be a place past the end of the
    // list.
    if (found == list.end()) {
        properties.Fail(key, fmt::format("names '{}', which is not declared", name));
    }
    return found - list.begin();
}

AnimationController::Parameter ReadParameter(const Properties& properties) {
    using enum AnimationController::Kind;
    AnimationController::Parameter parameter{.name = properties.Require<std::string>("name")};
    properties.ReadChoice("kind", parameter.kind,
                          {{"float", Float}, {"int", Int}, {"bool", Bool}, {"trigger", Trigger}});
    // The value passes through a float, as those of `SetFloat` and `equals` do, so that 0.1
    // compares equal whichever way it came in; a double 0.1 would differ from a widened float 0.1.
    if (float value = 0; properties.Read("value", value)) {
        parameter.value = value;
    }
    return parameter;
}

}  // namespace

void AnimationController::Read(const Properties& properties) {
    // The order matters: states look up their speed parameter and transitions look up both lists,
    // so each list must be filled before the next is read.
    properties.ReadList(
        "parameters", [this](const Properties& entry) { parameters_.push_back(ReadParameter(entry)); },
        "name");
    properties.ReadList(
        "states",
        [this](const Properties& state) {
            // Both lists grow together, so one index serves for both. The state listed first has
            // index 0 and is where the machine starts.
            clips_.push_back({.name = state.Require<std::string>("name")});
            speedParameters_.push_back(ReadPlace(state, "speed", parameters_));
        },
        "name");
    properties.ReadList("transitions",
                        [this](const Properties& entry) { transitions_.push_back(ReadTransition(entry)); });
}

AnimationController::Transition AnimationController::ReadTransition(const Properties& properties) const {
    const std::optional<std::size_t> to = ReadPlace(properties, "to", clips_);
    if (!to) {
        properties.Fail("to", "is missing");
    }
    // Without "from" the transition may leave any state, within the limits that `Allows` sets;
    // without "when" it needs no parameter.
    Transition transition{.from = ReadPlace(properties, "from", clips_),
                          .to = *to,
                          .when = ReadPlace(properties, "when", parameters_)};
    // An absent "equals" stays empty, which asks for any value but 0. That differs from an
    // "equals" of 0.
    if (float value = 0; properties.Read("equals", value)) {
        transition.equals = value;
    }
    properties.Read("atEnd", transition.atEnd);
    return transition;
}

// The lengths are fetched here and not in `Read`, because the rig may be read after this
// behaviour. A state without a clip of its name makes `SecondsOf` throw.
void AnimationController::OnAssembled() {
    for (Clip& clip : clips_) {
        clip.seconds = Owner().Get<Rig>()->SecondsOf(clip.name);
    }
}

void AnimationController::OnLateUpdate() {
    if (clips_.empty()) {
        return;
    }
    // The order in the list is the priority. Only one transition is taken, so a chain of two needs
    // two frames.
    const auto transition =
        std::ranges::find_if(transitions_, [this](const auto& next) { return Allows(next); });
    if (transition != transitions_.end()) {
        Take(*transition);
    }

    // Looked up after the transition, so a state just entered already advances by this frame at
    // its own rate. With a frame of 0.02 s, a speed of 2 and a parameter of 0.5, the step is 0.02
    // s. A negative or non-finite step holds the pose: time in a state never runs backwards.
    const std::optional<std::size_t> scale = speedParameters_[state_];
    const double step = FrameTime() * speed * (scale ? parameters_[*scale].value : 1);
    if (std::isfinite(step) && step > 0) {
        secondsInState_ += step;
    }
    const Handle<Rig> rig = Owner().Get<Rig>();
    // `Play` comes first, since it resets the start time when the clip changes and would undo the
    // `Seek`. Seeking in every frame replaces the rig's own clock with the scaled one.
    rig->Play(clips_[state_].name);
    rig->Seek(secondsInState_);
}

void AnimationController::Set(std::string_view name, Kind kind, double value) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    if (found == parameters_.end() || found->kind != kind) {
        throw MissingError(
            fmt::format("'{}' has no animation parameter '{}' of that kind", Owner().Path(), name));
    }
    found->value = value;
}

bool AnimationController::Allows(const Transition& transition) const {
    const Parameter* condition = transition.when ? &parameters_[*transition.when] : nullptr;
    // Only a trigger restarts the current state from anywhere: a lasting condition would do so every frame.
    const bool isTriggered = condition != nullptr && condition->kind == Kind::Trigger;
    // Without a "from", a transition to state 2 while in state 2 is refused for a Bool and allowed
    // for a trigger.
    const bool leadsFromHere =
        transition.from ? *transition.from == state_ : isTriggered || transition.to != state_;
    // The time in a state is not wrapped, so for a looping clip "atEnd" holds from the end of the
    // first pass onwards.
    if (!leadsFromHere || (transition.atEnd && secondsInState_ < clips_[state_].seconds)) {
        return false;
    }
    return condition == nullptr ||
           (transition.equals ? condition->value == *transition.equals : condition->value != 0);
}

void AnimationController::Take(const Transition& transition) {
    // Only the trigger of the transition taken is used up; others stay set for later frames. Left
    // set, it could fire the same transition again in the next frame.
    if (transition.when && parameters_[*transition.when].kind == Kind::Trigger) {
        parameters_[*transition.when].value = 0;
    }
    state_ = transition.to;
    secondsInState_ = 0;
}

}  // namespace engine
