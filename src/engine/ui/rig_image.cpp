/*
 * Draws the enabled rig found on its own object with the placement's transform, and otherwise
 * draws nothing.
 */
#include "engine/ui/rig_image.h"

#include "engine/rig/rig.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RigImage::Paint(const Placement& placement, DrawList& list) const {
    if (const Rig* rig = Owner().TryGet<Rig>(); rig != nullptr && rig->IsEnabled()) {
        rig->AddTo(list, placement.toScreen);
    }
}

}  // namespace engine
