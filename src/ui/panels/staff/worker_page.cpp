/*
 * Shows one worker with the price of his next level and carries out the purchase. Opening the page
 * looks up the price and binds it to the button together with the level. A tap then checks the
 * money, pays, stores the new level, announces it and has the list redrawn. Hiring takes the same
 * path, as the step from level 0 to level 1.
 */
#include "ui/panels/staff/worker_page.h"

#include <fmt/format.h>

#include <utility>

#include "core/components/entity.h"
#include "data/save/saved_game.h"
#include "services/audio/sounds.h"
#include "ui/panels/price_check.h"

namespace OrvModel {
namespace {

constexpr char kHirePicture[] = "Bundles/Image/guYong";
constexpr char kPayRisePicture[] = "Bundles/Image/zhangXin";

}  // namespace

WorkerPage::WorkerPage(MainViewShell& shell, DetailFrame& frame, std::function<void()> onLevelRaised)
    : shell_(shell),
      frame_(frame),
      onLevelRaised_(std::move(onLevelRaised)),
      yg_twoNameTxt(frame.WorkerPart()->Find<engine::Text>("nameTxt")),
      yg_twoJianJieTxt(frame.WorkerPart()->Find<engine::Text>("jianJieTxt")),
      yg_two_spellTxt(frame.WorkerPart()->Find<engine::Text>("spellTxt")),
      yg_two_iconImage(frame.WorkerPart()->Find<engine::Image>("icon")),
      xqk_puGongBtn(frame.WorkerPart()->Find<engine::Button>("guYongBtn")),
      xqk_gyTxt(frame.WorkerPart()->Find<engine::Text>("guYongBtn/sellTxt")),
      xqk_maxLevelObj(frame.WorkerPart()->Find("maxLevel")) {}

void WorkerPage::OpenXQJiPuGongView(const Record<Staff>& worker, int level) {
    PlayEffect(SoundName::Click);
    frame_.Show(frame_.WorkerPart());
    yg_twoNameTxt->text = worker->Name;
    yg_twoJianJieTxt->text = worker->Info;
    SetPicture(yg_two_iconImage, worker->Icon);
    yg_two_spellTxt->text = fmt::format("当前{}级", level);

    const bool isAtTop = level >= kTopWorkerLevel;
    xqk_maxLevelObj->SetActive(isAtTop);
    SetShown(xqk_puGongBtn, !isAtTop);
    // There is no next level to price. The button may still hold an earlier worker's action, but
    // it is hidden.
    if (isAtTop) {
        return;
    }
    // A worker's spell records follow one another by level, starting at his Spell id. If that were
    // 100, hiring would be priced by record 100, and going from level 2 to 3 by record 102.
    const int price = GetConfig<Spell>(worker->Spell + level)->Price;
    const bool isHired = level != 0;
    xqk_gyTxt->text = std::to_string(price);
    engine::SceneObject& button = xqk_puGongBtn->Owner();
    SetPicture(button.Get<engine::Image>(), isHired ? kPayRisePicture : kHirePicture);
    button.Find("hireTxt")->SetActive(!isHired);
    button.Find("raiseTxt")->SetActive(isHired);
    xqk_puGongBtn->onClick.Set([=, this] { GuYongPuGong(worker->Name, worker->Id, level, price); });
}

void WorkerPage::GuYongPuGong(const std::string& name, int id, int level, int price) {
    PlayEffect(SoundName::Click);
    // Without enough money nothing is stored and the page stays open.
    if (!CanPay(shell_, price)) {
        return;
    }
    const int newLevel = level + 1;
    shell_.UpdateGlobEvent(-price);
    UnitFactory::SetPuGong(id, newLevel);
    frame_.Hide();
    Game::EventSystem().Run(EventIdType::CreateOrUpLevelPuGongEvent, id, newLevel);
    shell_.ShowTip(level == 0 ? fmt::format("雇佣 {} 成功!", name)
                              : fmt::format("升级成功!{}当前等级{}级", name, newLevel));
    Game::EventSystem().Run(EventIdType::SpellUpLevel);
    // The redraw has to follow SetPuGong, because it reloads the levels and rebinds the row;
    // otherwise the next tap would offer the old level again.
    onLevelRaised_();
}

}  // namespace OrvModel
