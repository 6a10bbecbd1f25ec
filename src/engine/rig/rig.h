#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/world_drawing.h"
#include "engine/rig/skeleton.h"

namespace engine {

/// Cut-out animation: the parts of a skin, moved by a skeleton. It has no child objects and no update; it
/// only remembers when its clip began, and is posed when it is drawn.
class Rig final : public WorldDrawable {
public:
    /// Starts the clip of that name, unless it is the current one. An unknown name throws `MissingError`.
    void Play(std::string_view animation);
    /// Returns to the pose at rest, so that the next `Play` starts its clip afresh.
    void Clear();
    /// Goes on from this far into the current clip.
    void Seek(double seconds);

    /// The name last given to `Play`; empty when cleared.
    const std::string& Animation() const { return animation_; }
    bool HasAnimation(std::string_view animation) const { return FindClip(animation) != nullptr; }
    /// The length of a clip. An unknown name throws `MissingError`.
    float SecondsOf(std::string_view animation) const { return RequireClip(animation).seconds; }

    void AddTo(DrawList& list, const Affine& toScreen) const override;
    void Read(const Properties& properties) override;

private:
    void OnCreate() override;
    const Skeleton::Clip* FindClip(std::string_view animation) const;
    const Skeleton::Clip& RequireClip(std::string_view animation) const;

    std::shared_ptr<const Skeleton> skeleton_;
    SpriteRef skin_;
    /// The bone of each part of the skin.
    std::vector<std::size_t> partBones_;
    std::map<std::string, std::string, std::less<>> aliases_;
    float phase_ = 0;

    std::string animation_;
    const Skeleton::Clip* clip_ = nullptr;
    double startedAt_ = 0;
    mutable std::vector<Skeleton::BonePose> poses_;
};

}  // namespace engine
