/*
 * Fills the result view with a hen's picture, grade, texts and the keeper's line, then shows it;
 * the same widgets are refilled at each draw.
 */
#include "ui/panels/blind_box_result.h"

#include <utility>

#include "engine/tween/tween.h"
#include "ui/panels/pictures.h"

namespace OrvModel {
namespace {

// 360,000 degrees are 1,000 turns, and 15,000 seconds shared among them make 15 seconds a turn.
constexpr float kGlowDegrees = 360'000;
constexpr float kGlowSeconds = 15'000;

}  // namespace

BlindBoxResult::BlindBoxResult(const engine::ObjectHandle& resultView)
    : sv_resultViewObj(resultView),
      sv_A(resultView->Find("A")),
      sv_B(resultView->Find("BC")),
      sv_rvIcon(resultView->Find<engine::Image>("icon")),
      sv_rvJiBie(resultView->Find<engine::Image>("okBtn/jiBie")),
      sv_rvNameTxt(resultView->Find<engine::Text>("okBtn/nameTxt")),
      henInfo_(resultView->Find<engine::Text>("okBtn/infoTxt")),
      keeperLine_(resultView->Find<engine::Text>("speech/Text")) {}

void BlindBoxResult::Show(const Chicken& hen, const std::string& keeperLine) {
    // The rotation loops forever, so it is started by the first Show alone; starting it at each
    // draw would pile up tweens on one object.
    if (std::exchange(m_isOpenChouJiang, false)) {
        engine::Tween::Rotate(*sv_B, {0, 0, kGlowDegrees}, kGlowSeconds)
            .Loops(engine::Tween::kForever)
            .Play();
    }
    SetPicture(sv_rvIcon, Pictures::OfHen(hen));
    SetPicture(sv_rvJiBie, Pictures::OfGrade(hen));
    sv_rvNameTxt->text = hen.Name;
    henInfo_->text = hen.Info;
    keeperLine_->text = keeperLine;
    // Both glows are set each time, since the last hen's may still be on.
    sv_A->SetActive(hen.PingZhi >= HenGrade::A);
    sv_B->SetActive(hen.PingZhi == HenGrade::B || hen.PingZhi == HenGrade::C);
    sv_resultViewObj->SetActive(true);
}

void BlindBoxResult::Hide() {
    sv_resultViewObj->SetActive(false);
}

}  // namespace OrvModel
