#pragma once

#include "core/async/orv_void.h"
#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Drives the toast that says there is no video to show. Its view owns it.
class UINoAdsComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UINoAds;

    void Awake();
    void Start() { OnShow().Coroutine(); }

    /// Shows a copy of the message, which soon rises and fades away.
    OrvVoid OnShow();

private:
    ImageHandle imgMask;
};

}  // namespace OrvModel
