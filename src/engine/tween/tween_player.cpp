/*
 * Each call adds the passed seconds to every timeline it walks, writes the steps that are due and
 * then removes the timelines that are over. Stopping, failing and finishing only set a flag, and
 * removal waits until the walk is done, so callbacks can play or stop tweens in the middle of it.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void TweenPlayer::Add(Sequence sequence) {
    Timeline& timeline = timelines_.emplace_back(Timeline{.onComplete = std::move(sequence.onComplete_)});
    for (Tween& tween : sequence.tweens_) {
        timeline.steps.push_back({std::move(tween)});
    }
}

void TweenPlayer::Stop(const SceneObject& target) {
    for (Timeline& timeline : timelines_) {
        timeline.isOver |= std::ranges::any_of(
            timeline.steps, [&target](const Step& step) { return step.tween.target_.Get() == &target; });
    }
}

void TweenPlayer::Advance(double seconds) {
    auto timeline = timelines_.begin();
    // The count is taken beforehand, so timelines that callbacks append are not reached in this
    // call.
    for (std::size_t left = timelines_.size(); left > 0; --left, ++timeline) {
        timeline->elapsed += seconds;
        try {
            Advance(*timeline);
        } catch (...) {
            timeline->isOver = true;
            LogException(std::current_exception());
        }
    }
    timelines_.remove_if([](const Timeline& candidate) { return candidate.isOver; });
}

void TweenPlayer::Advance(Timeline& timeline) {
    for (Step& step : timeline.steps) {
        // One lost target ends the whole timeline. The flag is looked at again for each step, so a
        // callback that stops this timeline also holds back the steps after it.
        timeline.isOver |= !step.tween.target_;
        const double time = timeline.elapsed - step.tween.startsAt_;
        if (timeline.isOver || step.isComplete || time < 0) {
            continue;
        }
        if (!step.write) {
            // Begun only now, so a step that follows another in the same frame starts from the
            // final value the other has just written.
            Begin(step);
        }
        if (!step.isOverruled) {
            step.write(*step.tween.target_, step.tween.ShareAt(time));
        }
        step.isComplete = time >= step.tween.TotalSeconds();
        if (step.isComplete && step.tween.onComplete_) {
            Guarded(step.tween.onComplete_);
        }
    }
    if (!timeline.isOver && std::ranges::all_of(timeline.steps, &Step::isComplete)) {
        timeline.isOver = true;
        if (timeline.onComplete) {
            timeline.onComplete();
        }
    }
}

void TweenPlayer::Begin(Step& step) {
    // Else an older tween that outlasts this one would snatch the value back.
    for (Timeline& timeline : timelines_) {
        for (Step& older : timeline.steps) {
            // Move covers a running MoveX, as 1 & ~7 is 0. MoveX does not cover Move, as 7 & ~1
            // leaves y and z, so that one goes on writing. Steps that have not begun have no
            // writer and are passed over, this one included.
            const bool isCovered = (older.tween.channels_ & ~step.tween.channels_) == 0;
            older.isOverruled |= older.write && older.tween.target_ == step.tween.target_ && isCovered;
        }
    }
    step.write = step.tween.starter_(*step.tween.target_);
}

}  // namespace engine
