/*
 * Draws the parts of a skin in the pose of a clip. No time is counted up: the rig keeps the moment
 * at which its clip began, and `Play`, `Seek` and the phase merely move that moment. Drawing
 * subtracts it from the current time and has the skeleton work out the pose. The current clip is a
 * pointer into the skeleton, which the rig shares and so keeps alive.
 */
#include "engine/rig/rig.h"

#include <fmt/core.h>

#include "engine/assets/properties.h"
#include "engine/base/errors.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rig::Play(std::string_view animation) {
    // The lookup may throw, so it precedes every change and a wrong name leaves the current clip
    // playing. Clips are compared and not names: an alias of the current clip changes the name
    // without a restart.
    const Skeleton::Clip* clip = &RequireClip(animation);
    if (clip != clip_) {
        clip_ = clip;
        startedAt_ = TimeSinceStart();
    }
    animation_ = animation;
}

void Rig::Clear() {
    clip_ = nullptr;
    animation_.clear();
}

void Rig::Seek(double seconds) {
    // At time 10, seeking to 1.5 sets the start to 8.5, so drawing in this frame shows 1.5 s into
    // the clip.
    startedAt_ = TimeSinceStart() - seconds;
}

const Skeleton::Clip& Rig::RequireClip(std::string_view animation) const {
    const Skeleton::Clip* clip = FindClip(animation);
    if (clip == nullptr) {
        throw MissingError(fmt::format("'{}' has no animation '{}'", Owner().Path(), animation));
    }
    return *clip;
}

const Skeleton::Clip* Rig::FindClip(std::string_view animation) const {
    const auto alias = aliases_.find(animation);
    // An alias wins over a clip of the same name and is followed once; it cannot lead to another
    // alias.
    return skeleton_ ? skeleton_->FindClip(alias == aliases_.end() ? animation : alias->second) : nullptr;
}

void Rig::AddTo(DrawList& list, const Affine& toScreen) const {
    if (!skeleton_) {
        return;
    }
    const Affine skinToScreen = toScreen * skin_->ToLocal();
    // A clip may throw parts out of the skin's frame, but not by more than the frame's own size.
    const Box reach{-skin_->Size(), skin_->Size() * 2.0F};
    if (skinToScreen.Bounds(reach).Intersection({Vec2(0), list.size}).IsEmpty()) {
        return;
    }

    // `poses_` is kept between draws only to reuse its memory; each call fills it anew.
    skeleton_->Pose(clip_, TimeSinceStart() - startedAt_, poses_);
    // Squashing and stretching a part is no reason to rasterise it again.
    const float density = skinToScreen.Stretch();
    // Draws are added in the order of the skin's parts, not of the bones, and several parts may
    // follow one bone.
    for (std::size_t index = 0; index < partBones_.size(); ++index) {
        const Skeleton::BonePose& pose = poses_[partBones_[index]];
        if (pose.alpha > 0) {
            list.draws.emplace_back(PictureDraw{skin_->Parts()[index].picture.get(), skin_->Bounds(),
                                                skinToScreen * pose.transform, density,
                                                Color{.a = pose.alpha}});
        }
    }
}

void Rig::Read(const Properties& properties) {
    WorldDrawable::Read(properties);
    // The skeleton has to be there before the parts look up their bones, and the aliases before
    // "play", which may name one of them.
    skeleton_ = properties.Require<std::shared_ptr<const Skeleton>>("rig");
    skin_ = properties.Require<SpriteRef>("skin");
    properties.Read("phase", phase_);

    for (const Sprite::Part& part : skin_->Parts()) {
        const std::optional<std::size_t> bone = skeleton_->FindBone(part.bone);
        if (!bone) {
            properties.Fail("skin",
                            fmt::format("has a part for '{}', which is not a bone of the rig", part.bone));
        }
        partBones_.push_back(*bone);
    }
    properties.ReadObject("aliases", [this](const Properties& aliases) {
        for (const std::string& alias : aliases.Keys()) {
            // Stored before the check, because `HasAnimation` looks through this very map.
            aliases_[alias] = aliases.Require<std::string>(alias);
            if (!HasAnimation(alias)) {
                aliases.Fail(alias, "names no clip of the rig");
            }
        }
    });
    if (properties.Read("play", animation_)) {
        clip_ = FindClip(animation_);
        if (clip_ == nullptr) {
            properties.Fail("play", "names no clip of the rig");
        }
    }
}

void Rig::OnCreate() {
    // Sets the start for a clip chosen by "play". With a phase of 0.3 at time 10 it began at 9.7,
    // so rigs with different phases do not move in step.
    startedAt_ = TimeSinceStart() - phase_;
}

}  // namespace engine
