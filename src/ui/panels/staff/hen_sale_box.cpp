/*
 * Asks the player to confirm a sale, showing the hen's picture, price and name, and leaves the
 * sale itself to the caller's action. The backdrop and the cancel button merely hide the box.
 */
#include "ui/panels/staff/hen_sale_box.h"

#include <string>
#include <utility>

#include "ui/panels/pictures.h"

namespace OrvModel {

HenSaleBox::HenSaleBox(const engine::ObjectHandle& panel)
    : yg_sellViewBtn(BindButton(panel, "sellView", [this] { Hide(); })),
      yg_sellIcon(panel->Find<engine::Image>("sellView/icon")),
      yg_sellTxt(panel->Find<engine::Text>("sellView/sellTxt")),
      yg_sellNameTxt(panel->Find<engine::Text>("sellView/nameTxt")),
      yg_sellBtn(panel->Find<engine::Button>("sellView/sellBtn")) {
    BindButton(panel, "sellView/cancelBtn", [this] { Hide(); });
}

void HenSaleBox::Ask(const Chicken& hen, std::function<void()> onAgreed) {
    SetShown(yg_sellViewBtn, true);
    SetPicture(yg_sellIcon, Pictures::OfHen(hen));
    yg_sellTxt->text = std::to_string(hen.Price);
    yg_sellNameTxt->text = hen.Name;
    // Takes the place of the previous question's action, so agreeing concerns the hen now shown.
    yg_sellBtn->onClick.Set(std::move(onAgreed));
}

void HenSaleBox::Hide() {
    SetShown(yg_sellViewBtn, false);
}

}  // namespace OrvModel
