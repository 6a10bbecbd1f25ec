#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Shows the `Rig` of its object on a canvas, where the world's painter does not reach. The rig's pivot is at
/// the object's position, and the object's scale gives the canvas units to one unit of the rig.
class RigImage final : public Widget {
public:
    void Paint(const Placement& placement, DrawList& list) const override;
};

}  // namespace engine
