/*
 * Shows a line of text until a timer, advanced once per Update, runs out, and plays the coin
 * animation independently of it.
 */
#include "ui/main_view/tip_banner.h"

#include "engine/engine.h"

namespace OrvModel {
namespace {

constexpr float kTipSeconds = 2;

}  // namespace

TipBanner::TipBanner(const engine::ObjectHandle& tiShiView)
    : m_tsObj(tiShiView->Find("Image")),
      m_tsTxt(tiShiView->Find<engine::Text>("Image/tsTxt")),
      m_tsMoney(tiShiView->Find<engine::AnimationPlayer>("money")) {}

// The timer is not reset here: a tip raised 1.5 seconds into another is hidden after about 0.5.
void TipBanner::Show(const std::string& text) {
    m_tsTxt->text = text;
    m_tsObj->SetActive(true);
}

void TipBanner::PlayMoneyFly() {
    SetShown(m_tsMoney, true);
    m_tsMoney->Play("fly");
}

void TipBanner::Update() {
    if (!m_tsObj->IsActive()) {
        return;
    }
    m_tsTime += engine::FrameTime();
    if (m_tsTime >= kTipSeconds) {
        m_tsObj->SetActive(false);
        m_tsTime = 0;
    }
}

}  // namespace OrvModel
