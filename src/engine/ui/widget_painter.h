#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Gathers the widgets of canvases and paints them by sorting order, then in the order of the tree. Owned by
/// the widget system, so that its buffer serves every frame.
class WidgetPainter {
public:
    /// Takes note of `object` and all that is active below it.
    void Gather(const SceneObject& object, const Placement& parent);
    /// Paints, and forgets, what has been gathered.
    void Flush(DrawList& list);

private:
    struct Entry {
        const Widget* widget;
        Placement placement;
        std::size_t treeOrder;
    };

    void Note(const SceneObject& object, const Placement& placement, bool overChildren);

    std::vector<Entry> entries_;
};

}  // namespace engine
