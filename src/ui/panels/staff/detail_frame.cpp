/*
 * Shows one part of the pop-up at a time over a shared backdrop. A tap on the backdrop or on a
 * part's close button ends in the same Hide.
 */
#include "ui/panels/staff/detail_frame.h"

namespace OrvModel {

DetailFrame::DetailFrame(const engine::ObjectHandle& panel)
    : yg_jxqKuangBtnObj(BindButton(panel, "jxqKuangBtn", [this] { Hide(); })),
      yg_xqk_oneObj(panel->Find("jxqKuangBtn/one")),
      yg_xqk_twoObj(panel->Find("jxqKuangBtn/two")) {
    // Each part has its own, at its own corner.
    for (const engine::ObjectHandle& part : {yg_xqk_oneObj, yg_xqk_twoObj}) {
        BindButton(part, "closeBtn", [this] { Hide(); });
    }
}

void DetailFrame::Show(const engine::ObjectHandle& part) {
    SetShown(yg_jxqKuangBtnObj, true);
    yg_xqk_oneObj->SetActive(part == yg_xqk_oneObj);
    yg_xqk_twoObj->SetActive(part == yg_xqk_twoObj);
}

void DetailFrame::Hide() {
    // This comes before the callback, so IsShown already answers false when onHidden asks.
    SetShown(yg_jxqKuangBtnObj, false);
    if (onHidden) {
        onHidden();
    }
}

}  // namespace OrvModel
