#pragma once

#include <string>

#include "core/async/orv_void.h"
#include "core/define.h"
#include "core/frame_loop.h"

namespace OrvModel {

/// The game's entry point, on the first scene's root object "Global". Before the first frame it registers the
/// program's code, builds the service components and raises `InitSceneStart`; from then on it runs the
/// frames.
class Init final : public FrameLoop {
public:
    void Read(const engine::Properties& properties) override;

    OrvModel::GameMode GameMode = OrvModel::GameMode::Test;
    bool isEditorMode = false;
    /// Where bundles would be downloaded from; empty for nowhere.
    std::string AssetBundleServerUrl;

private:
    void OnCreate() override;
    void OnStart() override;

    /// A failure is logged and skips the remaining steps.
    OrvVoid StartAsync();
};

}  // namespace OrvModel
