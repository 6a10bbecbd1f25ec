#include "ui/framework/pointer_event_listener.h"

namespace OrvModel {

engine::Handle<PointerEventListener> PointerEventListener::Get(engine::SceneObject& sceneObject) {
    return sceneObject.GetOrAdd<PointerEventListener>();
}

void PointerEventListener::Remove(engine::SceneObject& sceneObject) {
    if (auto* listener = sceneObject.TryGet<PointerEventListener>()) {
        listener->Destroy();
    }
}

void PointerEventListener::OnPointer(engine::PointerEvent event) {
    // A copy, because the action may replace itself.
    if (const VoidDelegate action = DelegateFor(event)) {
        action(Owner());
    }
}

PointerEventListener::VoidDelegate PointerEventListener::DelegateFor(engine::PointerEvent event) const {
    using enum engine::PointerEvent;
    switch (event) {
        case Click:
            return onClick;
        case Press:
            return onDown;
        case Enter:
            return onEnter;
        case Exit:
            return onExit;
        case Release:
            return onUp;
        case Select:
            return onSelect;
        case UpdateSelected:
            return onUpdateSelect;
        case Scroll:
            return onScroll;
        case Drag:
            return onDrag;
        default:
            return nullptr;
    }
}

}  // namespace OrvModel
