#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Runs the tweens and sequences that have been played, oldest first. Owned by the engine.
class TweenPlayer {
public:
    void Add(Sequence sequence);
    void Stop(const SceneObject& target);
    /// What a callback plays starts with the next call.
    void Advance(double seconds);

private:
    struct Step {
        Tween tween;
        /// Set when the step begins.
        Tween::Writer write;
        bool isOverruled = false;
        bool isComplete = false;
    };

    struct Timeline {
        std::vector<Step> steps;
        std::function<void()> onComplete;
        double elapsed = 0;
        bool isOver = false;
    };

    void Advance(Timeline& timeline);
    void Begin(Step& step);

    // A list, because callbacks add to it while it is walked.
    std::list<Timeline> timelines_;
};

TweenPlayer& GetTweenPlayer();

}  // namespace engine
