/*
 * Reads clips made of curves and plays one at a time by pointing a Pose widget on each track's
 * object at its track. Nothing here runs per frame: a Pose works out the time from the clip's
 * start whenever it dresses a placement. Poses stay on their objects between clips and do nothing
 * while they have no clip.
 */
#include "engine/ui/animation_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/properties.h"
#include "engine/base/errors.h"
#include "engine/engine.h"
#include "engine/rig/curve.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct WidgetClip {
    struct Track {
        std::string path;
        Curve x, y, scale, scaleX, scaleY, rotation, alpha;
    };

    float seconds = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

namespace {

constexpr std::string_view kOwnObject = ".";

/// Shows one track of a playing clip on its object, where the player has put it.
class Pose final : public Widget {
public:
    // Keeps the clip alive, and with it the track that the next field points into, so the two must
    // be set together. Null means idle.
    std::shared_ptr<const WidgetClip> clip;
    const WidgetClip::Track* track = nullptr;
    double startedAt = 0;

    void Dress(Placement& placement) const override {
        if (!clip) {
            return;
        }
        // After 5 seconds a looping clip of 2 seconds shows second 1, while one that does not loop
        // stays at second 2. ReadClip() refuses a length of 0, for which the remainder is not a
        // number.
        const double elapsed = TimeSinceStart() - startedAt;
        const auto time = static_cast<float>(clip->loops ? std::fmod(elapsed, clip->seconds)
                                                         : std::min<double>(elapsed, clip->seconds));
        const Vec2 scale =
            Vec2(track->scaleX.At(time, 1), track->scaleY.At(time, 1)) * track->scale.At(time, 1);
        // Multiplied from the right, so the pose acts in the object's own space: scaled first,
        // then turned, then shifted. The 0 and 1 given to the curves are the values that change
        // nothing.
        placement.toScreen = placement.toScreen *
                             Affine::Translation({track->x.At(time, 0), track->y.At(time, 0)}) *
                             Affine::Rotation(track->rotation.At(time, 0)) * Affine::Scaling(scale);
        placement.tint.a *= track->alpha.At(time, 1);
    }
};

// Tracks keep a path and not an object, because copies of the player share their clips but have
// descendants of their own.
ObjectHandle TargetOf(const WidgetClip::Track& track, SceneObject& player) {
    return track.path == kOwnObject ? &player : player.Find(track.path);
}

std::shared_ptr<const WidgetClip> ReadClip(const Properties& properties) {
    auto clip = std::make_shared<WidgetClip>();
    clip->seconds = properties.Require<float>("seconds");
    if (clip->seconds <= 0) {
        properties.Fail("seconds", "must be above 0");
    }
    properties.Read("loop", clip->loops);
    properties.ReadMembers("tracks", [&](const std::string& path, const Properties& track) {
        const auto curve = [&](std::string_view key) { return Curve::Read(track, key); };
        clip->tracks.push_back({path, curve("x"), curve("y"), curve("scale"), curve("scaleX"),
                                curve("scaleY"), curve("rotation"), curve("alpha")});
    });
    // The clip is const from here on, so pointers to its tracks stay valid for as long as it
    // lives.
    return clip;
}

}  // namespace

void AnimationPlayer::Play(std::string_view name) {
    // Looked up before stopping, so that a wrong name leaves the current clip playing.
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        throw MissingError(fmt::format("there is no clip '{}' on '{}'", name, Owner().Path()));
    }
    // The new clip may have no track for an object that the old one posed, and that pose would
    // stay.
    Stop();
    current_ = found->second;
    startedAt_ = TimeSinceStart();
    for (const WidgetClip::Track& track : current_->tracks) {
        Pose& pose = *TargetOf(track, Owner())->GetOrAdd<Pose>();
        pose.clip = current_;
        pose.track = &track;
        pose.startedAt = startedAt_;
    }
}

void AnimationPlayer::Stop() {
    if (!current_) {
        return;
    }
    for (const WidgetClip::Track& track : current_->tracks) {
        const ObjectHandle target = TargetOf(track, Owner());
        // Another player may have taken the object over since.
        if (Pose* pose = target ? target->TryGet<Pose>() : nullptr;
            pose != nullptr && pose->clip == current_) {
            // The track pointer can stay behind, as Dress() looks at the clip first.
            pose->clip = nullptr;
        }
    }
    current_ = nullptr;
}

// A clip that has run out is still the current one, so that its last pose holds, but it no longer
// counts as playing.
bool AnimationPlayer::IsPlaying() const {
    return current_ && (current_->loops || TimeSinceStart() - startedAt_ < current_->seconds);
}

void AnimationPlayer::Read(const Properties& properties) {
    properties.ReadMembers(
        "clips", [this](const std::string& name, const Properties& clip) { clips_[name] = ReadClip(clip); });
    // The clips must have been read by now, since the name is checked against them.
    if (properties.Read("play", openingClip_) && !clips_.contains(openingClip_)) {
        properties.Fail("play", "must name one of the clips");
    }
}

void AnimationPlayer::OnAssembled() {
    // Now, so that a wrong path is an error of the template.
    for (const auto& [name, clip] : clips_) {
        for (const WidgetClip::Track& track : clip->tracks) {
            TargetOf(track, Owner())->GetOrAdd<Pose>();
        }
    }
}

// Disabling stops the clip, so each time the player is enabled the opening clip starts over.
void AnimationPlayer::OnEnable() {
    if (!openingClip_.empty()) {
        Play(openingClip_);
    }
}

}  // namespace engine
