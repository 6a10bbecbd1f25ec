/*
 * Wires the reward panel to its scene objects, then shows the sum and runs UpdateMoneyEvent with
 * it at once, before the tap that hides the panel.
 */
#include "ui/speakers/end_panel.h"

#include <string>

#include "core/components/entity.h"
#include "core/events/event_id_type.h"

namespace OrvModel {

EndPanel::EndPanel(const engine::ObjectHandle& root)
    : overView(root),
      overBtn(root->Get<engine::Button>()),
      ov_jiangLiTxt(root->Find<engine::Text>("jiangLiTxt")) {
    // Captures the handle, not `this`: views assign a temporary EndPanel to their member.
    overBtn->onClick.Add([root] { root->SetActive(false); });
}

void EndPanel::Pay(int money) {
    overView->SetActive(true);
    ov_jiangLiTxt->text = "恭喜获得奖励金币 +" + std::to_string(money);
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, money);
}

}  // namespace OrvModel
