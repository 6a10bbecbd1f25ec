/*
 * Passes pointer questions on to the widget system.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/widget_system.h"

namespace engine {

Handle<Graphic> TopGraphicAt(Vec2 point) {
    // The cast gives null for a blocker that is not a graphic.
    return dynamic_cast<Graphic*>(GetWidgetSystem().TopBlockerAt(point));
}

bool IsPointerOverUI(Vec2 point) {
    return GetWidgetSystem().ClaimsPointerAt(point);
}

}  // namespace engine
