#pragma once

#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Keeps the player told about the save: a panel over everything when a saved value is found damaged, with
/// the value, the save folder and what to do, and a banner for as long as progress is not reaching the
/// disk. It watches every frame, from the title screen on, so that damage found anywhere is shown. Its
/// view owns it.
class UISaveNoticeComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UISaveNotice;

    void Awake();
    void Update();

    /// Opens the panel again, when the save is damaged; false when it is sound.
    bool ShowDamage();

private:
    /// Below the shop's coin total; on the title, where that would cover the logo, over the motto under it.
    void PlaceBanner();

    engine::ObjectHandle damagedObj;
    TextHandle keyTxt;
    TextHandle folderTxt;
    engine::ObjectHandle unsavedObj;
    TextHandle unsavedTxt;

    /// Its place in the shop, from the top of the screen.
    engine::Vec2 m_bannerOffset{0};
    /// The panel has been opened for the damage of this run.
    bool m_isToldOfDamage = false;
};

}  // namespace OrvModel
