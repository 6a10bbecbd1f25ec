#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"

namespace engine {

/// Calls `visit` with each enabled widget on `object`.
template <class Visit>
void ForEachWidget(const SceneObject& object, Visit&& visit) {
    for (Behaviour& behaviour : object.Behaviours()) {
        if (Widget* widget = behaviour.AsWidget(); widget != nullptr && widget->IsEnabled()) {
            visit(*widget);
        }
    }
}

/// The placement of `object`, given its parent's.
inline Placement Place(const SceneObject& object, const Placement& parent) {
    const Rect* rect = object.GetRect();
    Placement placement{.toScreen = parent.toScreen * object.ToParentPlane(parent.box),
                        .box = rect != nullptr ? rect->LocalBox(parent.box) : Box{},
                        .clip = parent.clip,
                        .order = parent.order,
                        .tint = parent.tint};
    ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(placement); });
    return placement;
}

/// The nearest `T` on `object` or on an ancestor, or null.
template <class T>
T* FindAtOrAbove(const SceneObject* object) {
    for (; object != nullptr; object = object->Parent().Get()) {
        if (T* found = object->TryGet<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
