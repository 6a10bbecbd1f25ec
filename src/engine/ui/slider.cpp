/*
 * Keeps a value within 0 and its maximum and passes their ratio to the fill image, which
 * OnAssembled must have found first.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/assets/properties.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Slider::SetValue(float value) {
    value_ = value > 0 ? std::min(value, maxValue_) : 0;
    // A maximum of 0 forces the value to 0, so it never divides.
    fill_->fill = value_ > 0 ? value_ / maxValue_ : 0;
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = std::max(0.0F, maxValue);
    SetValue(value_);
}

void Slider::Read(const Properties& properties) {
    properties.Read("value", value_);
    properties.Read("max", maxValue_);
    properties.Read("fill", fillPath_);
}

void Slider::OnAssembled() {
    fill_ = Owner().Find<Image>(fillPath_);
    SetMaxValue(maxValue_);
}

}  // namespace engine
