#pragma once

#include <string>
#include <vector>

#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Drives the hints that run across the shop from right to left. Its view owns it.
class UIPiaoZiViewComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UIPiaoZi;

    void Awake();

    /// Runs the text on a free line, in a random colour and size, on a plate that holds all its rows, in the
    /// lane nearest to a random height that the lines before have run clear of. Without a free line it is
    /// dropped, and so is a text that is running already.
    void PiaoZiEvent(const std::string& text);
    /// Frees a line.
    static void HitPiaoZi(const engine::ObjectHandle& line) { line->SetActive(false); }

private:
    engine::ObjectHandle minKuang;
    engine::ObjectHandle maxKuang;
    std::vector<TextHandle> m_piaoTxtList;
    /// Where a run starts and where it ends, both off the screen by half a line.
    engine::ObjectHandle m_rigthMarker;
    engine::ObjectHandle m_leftMarker;
};

}  // namespace OrvModel
