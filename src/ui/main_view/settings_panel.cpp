/*
 * Ties two on/off switches to the saved settings and closes or quits on request. Each change is
 * written to the state in memory first and then passed on to be saved.
 */
#include "ui/main_view/settings_panel.h"

#include "core/log/log.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sounds.h"

namespace OrvModel {
namespace {

/// A switch is a group of two toggles, "on" and then "off". Choosing either changes the first.
void BindSwitch(const engine::ToggleGroup& group, int saved, void (*onChange)(bool)) {
    const auto on = group.Owner().Child(0)->Get<engine::Toggle>();
    const auto off = group.Owner().Child(1)->Get<engine::Toggle>();
    // Only 1 counts as on; 0 or any other saved number shows the switch as off.
    on->SetOn(saved == 1);
    off->SetOn(saved != 1);
    // Added after both toggles have their saved positions, so that restoring these can't pass for
    // a change by the player, which would save again and start or stop the music.
    on->onValueChanged.Add(onChange);
}

}  // namespace

SettingsPanel::SettingsPanel(const engine::ObjectHandle& setView)
    : SetViewObj(setView),
      sv_outBtn(setView->Get<engine::Button>()),
      sv_outGameBtn(BindButton(setView, "ouGameBtn", engine::RequestQuit)),
      sv_isMusise(setView->Find<engine::ToggleGroup>("musice")),
      sv_isZhenDong(setView->Find<engine::ToggleGroup>("zhenDong")) {
    sv_outBtn->onClick.Add([this] { Close(); });
    BindButton(setView, "closeBtn", [this] { Close(); });
    BindSwitch(*sv_isMusise, DataHelper::State().IsOpenSound, SetSound);
    BindSwitch(*sv_isZhenDong, DataHelper::State().IsZhenDong, SetZhenDong);
}

void SettingsPanel::SetSound(bool on) {
    // Changed before the music starts or stops, so that whatever runs then already finds the new
    // setting.
    DataHelper::State().IsOpenSound = on ? 1 : 0;
    if (on) {
        Log::Debug("打开了音乐");
        PlayMusic();
    } else {
        Log::Debug("关闭了音乐");
        AudioManager::Inst()->StopAudioBGM();
    }
    UnitFactory::SetSetData();
}

void SettingsPanel::SetZhenDong(bool on) {
    DataHelper::State().IsZhenDong = on ? 1 : 0;
    UnitFactory::SetSetData();
}

}  // namespace OrvModel
