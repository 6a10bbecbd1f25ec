#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/rig/curve.h"

namespace engine {

/// The bones and animation clips of a rig file, in the pixels of the skins that it moves.
class Skeleton final : public Asset {
public:
    struct Track {
        Curve x;
        Curve y;
        Curve rotation;
        Curve scaleX;
        Curve scaleY;
        Curve alpha;
    };

    struct Clip {
        float seconds = 0;
        bool loops = false;
        /// One for each bone.
        std::vector<Track> tracks;
    };

    /// Where a bone takes the parts that follow it, and how opaque it leaves them.
    struct BonePose {
        Affine transform;
        float alpha = 1;
    };

    /// Throws `DataError`.
    Skeleton(std::string path, std::string_view json);

    std::optional<std::size_t> FindBone(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;

    /// Fills `poses` with one entry for each bone; without a clip, at rest.
    void Pose(const Clip* clip, double seconds, std::vector<BonePose>& poses) const;

private:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 joint{0};
        float alpha = 1;
    };

    void ReadBone(const Properties& properties);
    Clip ReadClip(const Properties& properties) const;

    std::vector<Bone> bones_;
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine
