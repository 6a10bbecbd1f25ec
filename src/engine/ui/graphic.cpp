/*
 * Reads the colour and pointer settings that graphics have in common.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/properties.h"

namespace engine {

void Graphic::Read(const Properties& properties) {
    properties.Read("color", color);
    properties.Read("blocks", blocks);
}

}  // namespace engine
