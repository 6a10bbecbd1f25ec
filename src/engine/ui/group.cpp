/*
 * Reads a group's tint and narrows the clipping area.
 */
#include "engine/ui/group.h"

#include "engine/assets/properties.h"

namespace engine {

void Group::Read(const Properties& properties) {
    properties.Read("color", color);
    // Read last, so a given alpha replaces the colour's own.
    properties.Read("alpha", color.a);
}

void Clip::Adjust(Placement& placement) const {
    // Intersecting means that nested clips can only shrink the area.
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(placement.box));
}

}  // namespace engine
