/*
 * Reads bones and clips from JSON and works out where each bone takes its parts at a given time.
 * Every parent stands before its children in the bone list, so one pass forwards can build each
 * pose on a finished one. The tracks of a clip and the poses handed out use the same indices as
 * the bones.
 */
#include "engine/rig/skeleton.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/properties.h"

namespace engine {

Skeleton::Skeleton(std::string path, std::string_view json) : Asset(std::move(path)) {
    const std::string file = Path() + ".rig";
    const nlohmann::json document = ParseJson(json, file);
    const Properties properties(document, file, nullptr);
    // Bones come first, because each clip makes one track for every bone known by then. The check
    // for unread keys has to follow all reading.
    properties.ReadList("bones", [this](const Properties& bone) { ReadBone(bone); });
    properties.ReadMembers(
        "clips", [this](const std::string& name, const Properties& clip) { clips_[name] = ReadClip(clip); });
    properties.RejectUnreadKeys();
}

void Skeleton::ReadBone(const Properties& properties) {
    Bone bone{.name = properties.Require<std::string>("name")};
    if (FindBone(bone.name)) {
        properties.Fail("name", "is that of an earlier bone");
    }
    if (std::string parent; properties.Read("parent", parent)) {
        // The bone itself is not in the list yet, so it cannot be its own parent, and cycles
        // cannot arise.
        bone.parent = FindBone(parent);
        if (!bone.parent) {
            properties.Fail("parent", "must name an earlier bone");
        }
        // Joints are points in the whole skin, not offsets from the parent. A child without one
        // turns about the same point as its parent.
        bone.joint = bones_[*bone.parent].joint;
    }
    properties.Read("joint", bone.joint);
    properties.Read("alpha", bone.alpha);
    bones_.push_back(std::move(bone));
}

Skeleton::Clip Skeleton::ReadClip(const Properties& properties) const {
    Clip clip{.seconds = properties.Require<float>("seconds"), .tracks = std::vector<Track>(bones_.size())};
    // A looping clip takes its time modulo this length, and a length of 0 would give no number.
    if (clip.seconds <= 0) {
        properties.Fail("seconds", "must be above 0");
    }
    properties.Read("loop", clip.loops);
    properties.ReadMembers("tracks", [&](const std::string& name, const Properties& track) {
        const std::optional<std::size_t> bone = FindBone(name);
        if (!bone) {
            properties.Fail(name, "is not a bone");
        }
        // Curves that are absent come back empty and yield the resting value in `Pose`, as do all
        // curves of a bone without a track.
        clip.tracks[*bone] = {Curve::Read(track, "x"),        Curve::Read(track, "y"),
                              Curve::Read(track, "rotation"), Curve::Read(track, "scaleX"),
                              Curve::Read(track, "scaleY"),   Curve::Read(track, "alpha")};
    });
    return clip;
}

std::optional<std::size_t> Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? std::nullopt : std::optional<std::size_t>(found - bones_.begin());
}

const Skeleton::Clip* Skeleton::FindClip(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

void Skeleton::Pose(const Clip* clip, double seconds, std::vector<BonePose>& poses) const {
    const Track atRest;
    // The remainder is taken in double, before narrowing, to stay precise late in a long run. A
    // loop of 1.2 s at 3 s is at 0.6; a clip that does not loop runs on, and its curves hold their
    // last values.
    const auto time =
        static_cast<float>(clip != nullptr && clip->loops ? std::fmod(seconds, clip->seconds) : seconds);

    poses.clear();
    for (const Bone& bone : bones_) {
        // One pose is added for each bone, so the number of poses so far is the index of this
        // bone.
        const Track& track = clip != nullptr ? clip->tracks[poses.size()] : atRest;
        const Vec2 shift(track.x.At(time, 0), track.y.At(time, 0));
        const Vec2 scale(track.scaleX.At(time, 1), track.scaleY.At(time, 1));
        // Applied from right to left: the joint goes to the origin, the part is scaled, then
        // turned, then moved back with the shift. With the joint at (10, 0) and a scale of 2, the
        // point (12, 0) lands on (14, 0).
        const Affine own = Affine::Translation(bone.joint + shift) *
                           Affine::Rotation(track.rotation.At(time, 0)) * Affine::Scaling(scale) *
                           Affine::Translation(-bone.joint);
        const BonePose parent = bone.parent ? poses[*bone.parent] : BonePose{};
        // An alpha curve replaces the bone's own alpha, while the parent's multiplies it: 0.5
        // under 0.5 gives 0.25.
        poses.push_back({parent.transform * own, parent.alpha * track.alpha.At(time, bone.alpha)});
    }
}

}  // namespace engine
