/*
 * Shows and changes the saved amount in the piggy bank, which is read from the saved state each
 * time and not copied here.
 */
#include "ui/main_view/piggy_bank.h"

#include <string>

#include "core/components/entity.h"
#include "core/helpers/saturate.h"
#include "data/save/saved_game.h"

namespace OrvModel {

PiggyBank::PiggyBank(const engine::ObjectHandle& pig)
    : m_pigTxt(pig->Find<engine::Text>("InfoGlobTxt")),
      m_pigBtn(BindButton(pig, "pigBtn", [this] { SetCunQianGuanEvent(0, true); })) {
    ShowAmount();
}

void PiggyBank::SetCunQianGuanEvent(int money, bool isClean) {
    int& amount = DataHelper::State().CQGMongy;
    if (isClean) {
        // `amount` refers to the saved state itself, so it is paid out before it is cleared; the
        // other way round, the event would carry 0.
        Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, amount);
        amount = 0;
    } else {
        amount = SaturateAdd(amount, money);
    }
    ShowAmount();
    UnitFactory::SetCQGMongy();
}

void PiggyBank::ShowAmount() {
    m_pigTxt->text = std::to_string(DataHelper::State().CQGMongy);
}

}  // namespace OrvModel
