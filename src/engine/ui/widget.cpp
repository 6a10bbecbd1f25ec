/*
 * Lays out a tree from the leaves up; `root` itself is arranged even when it is inactive.
 */
#include "engine/ui/widget.h"

#include "engine/ui/widget_walk.h"

namespace engine {

void LayOut(SceneObject& root) {
    for (SceneObject& child : root.Children()) {
        if (child.IsActive()) {
            LayOut(child);
        }
    }
    ForEachWidget(root, [](Widget& widget) { widget.Arrange(); });
}

}  // namespace engine
