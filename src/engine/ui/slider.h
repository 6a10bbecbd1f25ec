#pragma once

#include <string>

#include "engine/ui/image.h"

namespace engine {

/// A progress bar: it shows a value from 0 to a maximum as the share that is drawn of a descendant's image.
class Slider final : public Widget {
public:
    float Value() const { return value_; }
    /// The value is kept between 0 and the maximum, so set that first.
    void SetValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);

    void Read(const Properties& properties) override;

private:
    void OnAssembled() override;

    float value_ = 0;
    float maxValue_ = 1;
    std::string fillPath_ = "Fill";
    Handle<Image> fill_;
};

}  // namespace engine
