/*
 * Plays the toast on a copy of a hidden template, which rests for half a second, then rises 80
 * units while fading for another half.
 */
#include "ui/notices/ui_no_ads_component.h"

#include "core/time/delay.h"
#include "engine/tween/tween.h"

namespace OrvModel {
namespace {

constexpr int kRestMilliseconds = 500;
constexpr float kFadeSeconds = 0.5F;
constexpr float kRise = 80;

}  // namespace

void UINoAdsComponent::Awake() {
    imgMask = Part<engine::Image>("ImgMask");
    SetShown(imgMask, false);
}

OrvVoid UINoAdsComponent::OnShow() {
    const engine::ObjectHandle original = &imgMask->Owner();
    original->Parent()->Parent()->SetAsLastSibling();
    // The copy is what fades and is destroyed, so the template stays intact for the next call.
    const engine::ObjectHandle toast = AddRow(original, original->Parent());
    toast->SetLocalScale(engine::Vec3{1});
    co_await Delay(this, kRestMilliseconds);

    using engine::Tween;
    Tween::Fade(*toast->Get<engine::Image>(), 0, kFadeSeconds).Play();
    Tween::Fade(*toast->Find<engine::Text>("Text"), 0, kFadeSeconds).Play();
    // The move lasts as long as the fades, so its end can remove the copy.
    Tween::MoveLocalY(*toast, toast->LocalPosition().y + kRise, kFadeSeconds)
        .OnComplete([toast] { toast->Destroy(); })
        .Play();
}

}  // namespace OrvModel
