/*
 * Turns the names of a box's corners, edges and centre into fractions of its width and height,
 * with y counted upward, so that "top-right" is (1, 1) and "bottom" is (0.5, 0).
 */
#include "engine/ui/alignment.h"

#include "engine/assets/properties.h"

namespace engine {

void ReadAlignment(const Properties& properties, Vec2& align) {
    properties.ReadChoice("align", align,
                          {
                              {"top-left", {0, 1}},
                              {"top", {0.5, 1}},
                              {"top-right", {1, 1}},
                              {"left", {0, 0.5}},
                              {"center", {0.5, 0.5}},
                              {"right", {1, 0.5}},
                              {"bottom-left", {0, 0}},
                              {"bottom", {0.5, 0}},
                              {"bottom-right", {1, 0}},
                          });
}

}  // namespace engine
