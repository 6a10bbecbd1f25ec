#pragma once

#include <limits>

#include "engine/assets/sprite.h"
#include "engine/ui/pointer_receiver.h"

namespace engine {

/// What buttons and toggles share: they give when pressed, and look grey while they cannot be clicked. Both
/// are for the eye only, and leave the object's scale and its image as they are.
class Pressable : public PointerReceiver {
public:
    /// While this is off, a click does nothing, and does not go on to a button further up either.
    bool clickable = true;
    bool gives = true;
    /// While not clickable: shown in place of the sprite of the object's image, and the tint of the subtree.
    SpriteRef disabledSprite;
    Color disabledTint{0.65F, 0.65F, 0.65F, 1};

    bool Handles(PointerEvent event) const final;
    void OnPointer(PointerEvent event) final;
    void Dress(Placement& placement) const final;
    void Read(const Properties& properties) override;

private:
    virtual void OnClick() = 0;

    void OnDisable() final { pressed_ = false; }

    bool pressed_ = false;
    double releasedAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
