/*
 * Flattens the widget trees into a list of entries, then sorts and paints them. Several `Gather`
 * calls may precede one `Flush`, and the gathered widgets must stay alive until then.
 */
#include "engine/ui/widget_painter.h"

#include <algorithm>
#include <utility>

#include "engine/draw/draw_list.h"
#include "engine/ui/widget_walk.h"

namespace engine {

void WidgetPainter::Gather(const SceneObject& object, const Placement& parent) {
    Placement placement = Place(object, parent);
    ForEachWidget(object, [&](const Widget& widget) { widget.Dress(placement); });
    // Skips the whole subtree, since children start from this tint.
    if (placement.tint.a <= 0) {
        return;
    }
    Note(object, placement, false);
    for (const SceneObject& child : object.Children()) {
        if (child.IsActive()) {
            Gather(child, placement);
        }
    }
    Note(object, placement, true);
}

void WidgetPainter::Note(const SceneObject& object, const Placement& placement, bool overChildren) {
    ForEachWidget(object, [&](const Widget& widget) {
        if (widget.PaintsOverChildren() == overChildren && !placement.clip.IsEmpty()) {
            // The position in the list breaks ties between equal orders, because the sort is not
            // stable.
            entries_.push_back({&widget, placement, entries_.size()});
        }
    });
}

void WidgetPainter::Flush(DrawList& list) {
    std::ranges::sort(entries_, {},
                      [](const Entry& entry) { return std::pair(entry.placement.order, entry.treeOrder); });
    const Box screen{Vec2(0), list.size};
    Box clip = screen;
    const auto clipTo = [&](const Box& box) {
        // Adds a clip draw just when the box differs from the one in force.
        if (std::exchange(clip, box) != box) {
            list.draws.emplace_back(ClipDraw{box});
        }
    };
    for (const Entry& entry : entries_) {
        clipTo(entry.placement.clip);
        entry.widget->Paint(entry.placement, list);
    }
    // Leaves the list with the full screen as its clip, whatever the last entry used.
    clipTo(screen);
    entries_.clear();
}

}  // namespace engine
