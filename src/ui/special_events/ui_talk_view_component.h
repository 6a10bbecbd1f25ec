#pragma once

#include <cstddef>
#include <vector>

#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/speakers/end_panel.h"
#include "ui/speakers/speaker_boxes.h"

namespace OrvModel {

/// Drives the special event in which a visitor has a short talk with the player and leaves some coins. Its
/// view owns it, and stays active and empty between talks.
class UITalkViewComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UITalkEvent;

    void Awake();

    /// Starts one of the scripts, at random.
    void ShowInfo();
    /// Shows that row of the `Talk` table.
    void OpenIdInfo(int id);
    /// Pays, and lets the shop's clock run again.
    void OverTalk(int money);

private:
    SpeakerBoxes speakers_;
    EndPanel endPanel_;
    /// The script's lines, all but the last.
    std::vector<int> idList;
    /// The number of lines shown so far.
    std::size_t curIndex = 0;
};

}  // namespace OrvModel
