/*
 * Compares coins with a price and reports a refusal; it takes no coins, so the caller must pay
 * afterwards.
 */
#include "ui/panels/price_check.h"

#include "data/save/saved_game.h"
#include "services/audio/sounds.h"

namespace OrvModel {

bool CanPay(MainViewShell& shell, int price) {
    if (DataHelper::State().Glob >= price) {
        return true;
    }
    shell.ShowTip("金币不够哦!");
    PlayEffect(SoundName::TooFewCoins);
    return false;
}

}  // namespace OrvModel
