#pragma once

#include <string>

#include "data/config/records.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Presents the hen that came out of a blind box, in the glow of her grade. The shop's panel owns it.
class BlindBoxResult {
public:
    explicit BlindBoxResult(const engine::ObjectHandle& resultView);

    /// The result hides the keeper, so it repeats what he has to say.
    void Show(const Chicken& hen, const std::string& keeperLine);
    void Hide();

private:
    engine::ObjectHandle sv_resultViewObj;
    /// The glow of grade A, and that of grades B and C.
    engine::ObjectHandle sv_A;
    engine::ObjectHandle sv_B;
    ImageHandle sv_rvIcon;
    /// JiBie, "grade".
    ImageHandle sv_rvJiBie;
    TextHandle sv_rvNameTxt;
    TextHandle henInfo_;
    TextHandle keeperLine_;
    /// Until the first draw has set the lesser glow turning.
    bool m_isOpenChouJiang = true;
};

}  // namespace OrvModel
