/*
 * Asks before all chicks are sold; the selling itself is left to whoever handles
 * `CleanAllChickEvent`.
 */
#include "ui/main_view/sell_all_box.h"

#include "core/components/entity.h"
#include "services/audio/sounds.h"

namespace OrvModel {

// The box is the object of `tiBgBtn` itself, so a tap on that button closes it. The later members
// are looked up through `m_yiJianSellPanl`, which therefore has to be declared before them.
SellAllBox::SellAllBox(const engine::ObjectHandle& hud, const engine::ObjectHandle& tiShiView)
    : m_yiJianSellPanl(tiShiView->Find("tiBgBtn")),
      yj_closeBtn(BindButton(tiShiView, "tiBgBtn", [this] { Close(); })),
      yj_okBtn(m_yiJianSellPanl->Find<engine::Button>("bg/okBtn")),
      yj_smTxt(m_yiJianSellPanl->Find<engine::Text>("bg/smTxt")),
      yj_sellBtn(
          BindButton(hud, "yiJianSellPanl/sellBtn", [this] { ShowBigTanKuang("是否确定卖出所有小鸡?"); })) {
    BindButton(m_yiJianSellPanl, "bg/cancelBtn", [this] { Close(); });
}

void SellAllBox::ShowBigTanKuang(const std::string& text, int /*type*/) {
    PlayEffect(SoundName::Click);
    m_yiJianSellPanl->SetActive(true);
    yj_smTxt->text = text;
    // Set, not added: another handler at every opening would send the event several times for one
    // tap.
    yj_okBtn->onClick.Set([this] { SellFHCallJi(); });
}

void SellAllBox::SellFHCallJi() {
    PlayEffect(SoundName::Click);
    Game::EventSystem().Run(EventIdType::CleanAllChickEvent);
    Close();
}

void SellAllBox::Close() {
    m_yiJianSellPanl->SetActive(false);
}

}  // namespace OrvModel
