#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

/// A state machine that chooses the clip of the rig on its object, and plays it at a speed of its own. Code
/// sets its parameters; after the updates of each frame it takes the first transition that they allow.
class AnimationController final : public Behaviour {
public:
    enum class Kind { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Trigger;
        double value = 0;
    };

    /// A state plays the rig's clip of its own name.
    struct Clip {
        std::string name;
        float seconds = 0;
    };

    /// Scales the time of every state; 0 holds the pose.
    float speed = 1;

    /// One for each state; empty when it has no state machine.
    const std::vector<Clip>& Clips() const { return clips_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    /// Each throws `MissingError` when there is no parameter of that name and kind.
    void SetFloat(std::string_view name, float value) { Set(name, Kind::Float, value); }
    void SetInt(std::string_view name, int value) { Set(name, Kind::Int, value); }
    void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }

    void Read(const Properties& properties) override;

private:
    /// States and parameters are referred to by their places in the lists.
    struct Transition {
        std::optional<std::size_t> from;
        std::size_t to = 0;
        std::optional<std::size_t> when;
        std::optional<float> equals;
        bool atEnd = false;
    };

    void OnAssembled() override;
    void OnLateUpdate() override;

    void Set(std::string_view name, Kind kind, double value);
    Transition ReadTransition(const Properties& properties) const;
    bool Allows(const Transition& transition) const;
    void Take(const Transition& transition);

    std::vector<Parameter> parameters_;
    std::vector<Clip> clips_;
    /// For each state, the parameter that scales its time.
    std::vector<std::optional<std::size_t>> speedParameters_;
    std::vector<Transition> transitions_;

    std::size_t state_ = 0;
    double secondsInState_ = 0;
};

}  // namespace engine
