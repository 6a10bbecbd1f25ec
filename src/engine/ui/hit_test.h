#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Points are screen pixels from the bottom left.

/// The blocking graphic that a press at this point would hit, if any.
Handle<Graphic> TopGraphicAt(Vec2 point);

/// Whether the world should leave the pointer alone: a blocking graphic lies at this point, or a gesture that
/// began on one is under way. That includes the frame of its release, so a tap that closes a panel does not
/// also reach what lay behind it. During a frame, the answer for the pointer's own position is the one found
/// at the frame's start, and costs nothing.
bool IsPointerOverUI(Vec2 point);

}  // namespace engine
