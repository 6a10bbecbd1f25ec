#include "ui/main_view/settings_panel.h"

#include "core/log/log.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "engine/ui/toggle.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sounds.h"
#include "ui/framework/wiring.h"

namespace OrvModel {
namespace {

/// A switch is a group of two toggles, "on" and then "off". Choosing either changes the first.
void BindSwitch(const engine::ObjectHandle& group, int saved, void (*onChange)(bool)) {
    const auto on = group->Child(0)->Get<engine::Toggle>();
    const auto off = group->Child(1)->Get<engine::Toggle>();
    on->SetOn(saved == 1);
    off->SetOn(saved != 1);
    on->onValueChanged.Add(onChange);
}

}  // namespace

SettingsPanel::SettingsPanel(const engine::ObjectHandle& setView) : SetViewObj(setView) {
    setView->Get<engine::Button>()->onClick.Add([this] { Close(); });
    BindButton(setView, "closeBtn", [this] { Close(); });
    BindButton(setView, "ouGameBtn", engine::RequestQuit);
    BindSwitch(setView->Find("musice"), DataHelper::State().IsOpenSound, SetSound);
    BindSwitch(setView->Find("zhenDong"), DataHelper::State().IsZhenDong, SetZhenDong);
}

void SettingsPanel::SetSound(bool on) {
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
