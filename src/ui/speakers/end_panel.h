#pragma once

#include "ui/framework/wiring.h"

namespace OrvModel {

/// The panel with the reward at the end of a conversation, which stays until it is tapped. A member of the
/// view's component.
class EndPanel {
public:
    EndPanel() = default;
    explicit EndPanel(const engine::ObjectHandle& root);

    /// Shows the reward and adds it to the player's coins.
    void Pay(int money);
    void Hide() { overView->SetActive(false); }

private:
    engine::ObjectHandle overView;
    ButtonHandle overBtn;
    TextHandle ov_jiangLiTxt;  ///< JiangLi: reward.
};

}  // namespace OrvModel
