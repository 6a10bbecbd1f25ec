#pragma once

#include <functional>

#include "ui/framework/wiring.h"

namespace OrvModel {

/// The staff panel's pop-up, which has one part for a hen and one for a worker. "xqk" is "xiang qing kuang",
/// the detail frame.
class DetailFrame {
public:
    explicit DetailFrame(const engine::ObjectHandle& panel);
    DetailFrame(const DetailFrame&) = delete;

    const engine::ObjectHandle& HenPart() const { return yg_xqk_oneObj; }
    const engine::ObjectHandle& WorkerPart() const { return yg_xqk_twoObj; }

    /// Opens it on one of the two parts.
    void Show(const engine::ObjectHandle& part);
    void Hide();
    bool IsShown() const { return OrvModel::IsShown(yg_jxqKuangBtnObj); }

    /// Runs after every hide.
    std::function<void()> onHidden;

private:
    ButtonHandle yg_jxqKuangBtnObj;
    engine::ObjectHandle yg_xqk_oneObj;
    engine::ObjectHandle yg_xqk_twoObj;
};

}  // namespace OrvModel
