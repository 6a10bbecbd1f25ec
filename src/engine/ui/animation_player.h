#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace engine {

struct WidgetClip;

/// Plays named clips that shift, scale, turn and fade its object and its descendants. A clip is for the eye
/// only: it is laid over the objects' own transforms when they are painted, so it neither fights with code or
/// a layout that places them nor costs anything in between. Disabling the player ends the clip.
class AnimationPlayer final : public Widget {
public:
    /// Plays a clip from its start, in place of any other. One that does not loop holds its last pose. Throws
    /// `MissingError` when there is no such clip.
    void Play(std::string_view name);
    /// Takes the clip's pose off the objects.
    void Stop();
    /// Whether a clip has been started and has not reached its end.
    bool IsPlaying() const;

    void Read(const Properties& properties) override;

private:
    void OnAssembled() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Shared with the copies of the player.
    std::map<std::string, std::shared_ptr<const WidgetClip>, std::less<>> clips_;
    std::string openingClip_;
    std::shared_ptr<const WidgetClip> current_;
    double startedAt_ = 0;
};

}  // namespace engine
