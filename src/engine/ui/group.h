#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades or tints its object and everything below it. What is faded out still blocks the pointer.
class Group final : public Widget {
public:
    Color color;

    void Dress(Placement& placement) const override { placement.tint = placement.tint * color; }
    void Read(const Properties& properties) override;
};

/// Cuts its object and everything below it to the object's rectangle, for the eye and for the pointer.
class Clip final : public Widget {
public:
    void Adjust(Placement& placement) const override;
};

}  // namespace engine
