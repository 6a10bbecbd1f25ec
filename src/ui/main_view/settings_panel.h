#pragma once

#include "engine/ui/toggle.h"
#include "ui/framework/wiring.h"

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
    /// The backdrop, which closes the panel.
    ButtonHandle sv_outBtn;
    ButtonHandle sv_outGameBtn;
    engine::Handle<engine::ToggleGroup> sv_isMusise;
    engine::Handle<engine::ToggleGroup> sv_isZhenDong;
};

}  // namespace OrvModel
