#pragma once

#include "engine/scene/scene_object.h"

namespace OrvModel {

/// The main view's settings: the sound and vibration switches, saved at every change, and the way out of
/// the game.
class SettingsPanel {
public:
    explicit SettingsPanel(const engine::ObjectHandle& setView);
    SettingsPanel(const SettingsPanel&) = delete;

    void Open() { SetViewObj->SetActive(true); }
    void Close() { SetViewObj->SetActive(false); }

    /// Switches the music and the effects alike.
    static void SetSound(bool on);
    /// ZhenDong, "vibration".
    static void SetZhenDong(bool on);

private:
    engine::ObjectHandle SetViewObj;
};

}  // namespace OrvModel
