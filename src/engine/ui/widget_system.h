#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widget_painter.h"

namespace engine {

class BehaviourRegistry;

/// Knows the root canvases and does their work in each frame. The engine owns the one there is.
class WidgetSystem {
public:
    static void RegisterBehaviours(BehaviourRegistry& registry);

    void AddRoot(Canvas& canvas);

    // In the order of a frame.

    void RoutePointer(const Pointer& pointer);
    /// Ends the frame: fits the root canvases to the screen and lays out all that is active in them.
    void LayOutCanvases();
    void Paint(DrawList& list);

    // What is behind `TopGraphicAt` and `IsPointerOverUI`.

    Widget* TopBlockerAt(Vec2 point) const;
    bool ClaimsPointerAt(Vec2 point) const;

private:
    struct Probe {
        Vec2 point;
        bool blocked;
    };

    /// Calls `visit` with each running root canvas, oldest first.
    template <class Visit>
    void ForEachRoot(Visit visit) const;

    std::vector<Handle<Canvas>> roots_;
    PointerRouter router_;
    WidgetPainter painter_;
    /// What routing found under the pointer, until the frame ends.
    std::optional<Probe> probe_;
};

WidgetSystem& GetWidgetSystem();

}  // namespace engine
